#pragma once
// The eight toolbar buttons, in the order Tab walks them, and all that is said of each in one
// table: its pictures, its hints and its place; its name for a screen reader and its keys are
// texts (texts/PlayTexts.h), in the same order.

#include "texts/Language.h"

#include <QString>

enum class TTool { Mix, GiveUp, Pause, HighScore, Options, Info, Help, Exit };
inline constexpr int ToolCount = 8;

struct TToolDef {
    TTool Tool;
    const char* Pictures; // the name its pictures go by in the resources
    TMainText Hint;
    TMainText DisabledHint; // the hint while it cannot be pressed
    // Its place: the left four from the window's left edge, the others from its right edge.
    bool Left;
    int Offset;
};

const TToolDef& ToolDef(TTool tool);
constexpr TTool ToolAt(int index) {
    return static_cast<TTool>(index);
}
constexpr int ToolIndex(TTool tool) {
    return static_cast<int>(tool);
}

// The keys that press it, as the player's keyboards label them ("Strg+N" in German).
QString ToolKeys(TTool tool);
QString ToolName(TTool tool);
