#pragma once
// `--play-sound NAME`: plays one clip by its address through the real sound path (device, mixer,
// manager, pool) and returns when it has ended.
#include <string>

namespace QuorvaneFighter::Content {

// 0 when the clip played to its end; 2 when no clip has that name (the known names are printed);
// 1 when the clip cannot be read or never ends. Uses the running engine, or makes one for the
// call; the catalogue's root must be set. On the null device it runs as fast as it can.
int PlaySoundCommand(const std::string& name);

}  // namespace QuorvaneFighter::Content
