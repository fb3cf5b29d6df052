#pragma once

// Every subcommand of grimhollow-tools, one line each. A subcommand lives in its own file
// defining `ToolCommand <Name>Command()`; add it here to make it reachable.
#define GH_TOOL_COMMANDS(X) \
    X(Version)              \
    X(Loot)                 \
    X(Content)              \
    X(Save)                 \
    X(Battle)               \
    X(Replay)               \
    X(Sim)
