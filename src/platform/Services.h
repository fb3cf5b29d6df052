#pragma once

#include <string>

namespace gh {

class Audio;
class CalendarClock;
class DataFolder;
class RandomSource;
class Resources;
class Settings;
class System;

// The engine services a game object may use. Not owned: the application (or a test) owns
// the implementations and injects them.
struct Services {
    RandomSource* random = nullptr;    // the rules' draws
    RandomSource* cosmetic = nullptr;  // presentation jitter; never shifts the rules' draws
    CalendarClock* calendar = nullptr;
    Resources* resources = nullptr;
    Audio* audio = nullptr;
    Settings* settings = nullptr;
    DataFolder* data = nullptr;
    System* system = nullptr;
    std::string version = GRIMHOLLOW_VERSION;
};

}  // namespace gh
