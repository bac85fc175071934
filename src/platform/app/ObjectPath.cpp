/*
 * Finds one live object by a slash-separated path, or explains in a message why there is not
 * exactly one. The active and survivor scenes are walked depth first, and each object is compared
 * from the path's last name upwards through its parents, so the tail of a full path is enough.
 * When nothing matches, a second walk gathers similar names as suggestions; when several match,
 * their full paths are listed.
 */
#include "platform/app/ObjectPath.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/Engine.h"

namespace platform::app {
namespace {

// The parts are views into `path`, which must outlive them. There is always at least one, so the
// last part can be taken unchecked: an empty path gives one empty part, and "a/" gives "a" and an
// empty one.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        parts.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return parts;
}

// "B/C" fits an object at A/B/C: C is compared first, then its parent. Running out of parents
// before parts is a mismatch.
bool EndsWith(const GameObject& object, const std::vector<std::string_view>& parts) {
    const GameObject* o = &object;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it, o = o->Parent()) {
        if (!o || o->Name() != *it) return false;
    }
    return true;
}

template <typename F>
void Visit(const std::vector<std::unique_ptr<GameObject>>& objects, F& f) {
    for (const auto& o : objects) {
        // An object about to be destroyed is skipped together with everything below it.
        if (o->IsDestroyPending()) continue;
        f(*o);
        Visit(o->Children(), f);
    }
}

template <typename F>
void VisitLoaded(F&& f) {
    Engine& engine = Engine::Current();
    Visit(engine.ActiveScene().RootObjects(), f);
    Visit(engine.SurvivorScene().RootObjects(), f);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Edits (insert, delete, replace) between two names, ignoring case: a typo is one or two.
std::size_t Distance(std::string_view a, std::string_view b) {
    const std::string x = Lower(a), y = Lower(b);
    // One row of the edit table is enough. Before pass i, row[j] is the distance between the first
    // i - 1 letters of x and the first j of y.
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        // Holds the upper-left neighbour, which the row has already overwritten by the time it is
        // needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] != y[j - 1])});
            diagonal = above;
        }
    }
    return row[y.size()];
}

constexpr std::size_t kListed = 10;

// Sorting makes the message independent of scene order. Twelve paths print as the first ten and "
// and 2 more".
std::string List(std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    std::string out;
    for (std::size_t i = 0; i < paths.size() && i < kListed; ++i) out += (i ? ", " : "") + paths[i];
    if (paths.size() > kListed) out += " and " + std::to_string(paths.size() - kListed) + " more";
    return out;
}

// Objects whose name is the path's last name, close to it or containing it; the closest only.
std::string NearMisses(const std::vector<std::string_view>& parts) {
    const std::string_view leaf = parts.back();
    // Longer names may differ more: a 4-letter name allows 2 edits, a 12-letter one 4.
    const std::size_t allowed = std::max<std::size_t>(2, leaf.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> near;
    const std::string lowerLeaf = Lower(leaf);
    VisitLoaded([&](const GameObject& o) {
        const std::size_t d = Distance(o.Name(), leaf);
        if (d <= allowed) {
            near.emplace_back(d, FullPath(o));
        } else if (Lower(o.Name()).find(lowerLeaf) != std::string::npos) {
            // A shortened name ("Scroll" for "ScrollView") ranks after the typos.
            near.emplace_back(allowed + 1, FullPath(o));
        }
    });
    // Pairs sort by distance first and by path within a distance, so the best group is at the
    // front.
    std::sort(near.begin(), near.end());
    std::vector<std::string> best;
    for (const auto& [d, path] : near) {
        // Distances of 1, 1 and 2 keep just the first two. The cap applies here already, so the
        // list of suggestions never ends in a "more" count.
        if (d != near.front().first || best.size() == kListed) break;
        best.push_back(path);
    }
    return List(best);
}

}  // namespace

std::string FullPath(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

std::string Quoted(std::string_view text) {
    // Appended piece by piece: a quote put in front of a string trips GCC 12's overlap warning.
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    return out;
}

PathLookup FindByPath(std::string_view path) {
    const std::vector<std::string_view> parts = SplitPath(path);
    std::vector<GameObject*> matches;
    VisitLoaded([&](const GameObject& o) {
        // The cast is valid because the scenes own these objects as non-const; only the visitor's
        // parameter adds the const.
        if (EndsWith(o, parts)) matches.push_back(const_cast<GameObject*>(&o));
    });
    PathLookup result;
    // A single match is required; the first of several is never picked silently, so a script
    // cannot press the wrong object unnoticed.
    if (matches.size() == 1) {
        result.object = matches.front();
        return result;
    }
    if (matches.empty()) {
        const std::string near = NearMisses(parts);
        result.error = "no object at '" + std::string(path) + "'" +
                       (near.empty() ? std::string(" (and no name close to it)")
                                     : " (candidates: " + near + ")");
        return result;
    }
    std::vector<std::string> paths;
    for (const GameObject* o : matches) paths.push_back(FullPath(*o));
    // Siblings with equal names have identical full paths, and a longer path cannot separate them.
    // For A/X and B/X it can, so there the message asks for more of the path.
    const bool samePath = std::all_of(paths.begin(), paths.end(),
                                      [&](const std::string& p) { return p == paths.front(); });
    result.error =
        Quoted(path) + " matches " + std::to_string(matches.size()) +
        " objects (candidates: " + List(paths) + "); " +
        (samePath ? "they share one path, so none can be named apart" : "name more of the path");
    return result;
}

}  // namespace platform::app
