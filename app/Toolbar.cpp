/*
 * Maps each of the eight tools to its definition row, its key text and its screen-reader name, all
 * by the tool's enum value used as an index.
 */
#include "app/Toolbar.h"

#include "board/Geometry.h"
#include "texts/PlayTexts.h"

namespace {

using enum TTool;
using M = TMainText;

// Rows must follow the order of TTool, since ToolDef reads row ToolIndex(tool); the last four
// measure their offset from the window's right edge.
const TToolDef Tools[ToolCount] = {
    {Mix, "mix", M::MixHint, M::MixHint, true, LeftButtonX[0]},
    {GiveUp, "giveup", M::GiveUpHintEnabled, M::GiveUpHintDisabled, true, LeftButtonX[1]},
    {Pause, "pause", M::PauseHintEnabled, M::PauseHintDisabled, true, LeftButtonX[2]},
    {HighScore, "highscore", M::HighScoreHint, M::HighScoreHint, true, LeftButtonX[3]},
    {Options, "options", M::OptionHint, M::OptionHint, false, RightButtonOffset[0]},
    {Info, "info", M::InfoHint, M::InfoHint, false, RightButtonOffset[1]},
    {Help, "help", M::HelpHint, M::HelpHint, false, RightButtonOffset[2]},
    {Exit, "exit", M::ExitHint, M::ExitHint, false, RightButtonOffset[3]},
};

} // namespace

const TToolDef& ToolDef(TTool tool) {
    return Tools[ToolIndex(tool)];
}

QString ToolKeys(TTool tool) {
    return ToolKeysText(ToolIndex(tool));
}

QString ToolName(TTool tool) {
    return ToolNameText(ToolIndex(tool));
}
