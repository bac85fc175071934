#pragma once
// Start-up and shut-down of the profile for the program.
#include <filesystem>

namespace QuorvaneFighter::Scripts {

// Opens the preference store in `dataDir` for the program before anything else starts. False,
// after telling the player, when another process holds the profile: the program then ends
// without touching it.
bool OpenProfile(const std::filesystem::path& dataDir);

// Opens the preference store in `dataDir` (unless `OpenProfile` did), registers the item assets,
// commits the store at the end of every frame of the current engine, starts the cloud services and
// builds the profile.
void BootProfile(const std::filesystem::path& dataDir);
// Commits what is pending and closes the store.
void ShutdownProfile();

// The item property files with the catalogue (loader and manifest entries), once per run.
void RegisterItemAssets();

}  // namespace QuorvaneFighter::Scripts
