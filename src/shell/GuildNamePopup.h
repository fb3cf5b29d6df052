#pragma once

#include <cstddef>
#include <string>

namespace gh {

class HomeManager;
class NamePopup;
class Node;

inline constexpr size_t kMaxGuildNameLength = 20;  // characters, whatever the script

// Asks for the guild's name ("guildNamePopup/guildName"); the home screen opens it while the
// guild has none. A valid name is stored and saved, then the home screen goes on.
NamePopup& BuildGuildNamePopup(Node& canvas, HomeManager& home);

}  // namespace gh
