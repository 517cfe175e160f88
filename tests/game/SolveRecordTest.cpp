// What --solve answers on deals 1 to 40 at every level, held to a record (solve-record.txt): a
// change that means to keep the answers, a tidy-up or a speed-up, must keep every byte of them.
// The record keeps each answer's points and bound, and the checksum cksum gives of its whole
// text, so that solve-record.sh can write it anew from the program.
#include "game/Deal.h"
#include "game/Game.h"
#include "game/Solver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t RecordedDeals = 40;

struct Answer {
    std::int32_t Deal;
    int Level;
};

void PrintTo(const Answer& a, std::ostream* out) {
    *out << "deal " << a.Deal << " level " << a.Level;
}

// POSIX cksum: a CRC-32 over the bytes and then the length, most significant bit first.
std::uint32_t Cksum(const std::string& text) {
    std::uint32_t crc = 0;
    const auto add = [&crc](unsigned byte) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000'0000u) ? (crc << 1) ^ 0x04C1'1DB7u : crc << 1;
    };
    for (unsigned char c : text)
        add(c);
    for (std::size_t n = text.size(); n > 0; n >>= 8)
        add(static_cast<unsigned>(n & 0xFF));
    return ~crc;
}

std::string RecordedLine(const Answer& a) {
    std::ifstream record(ZELVANO_SOLVE_RECORD);
    const std::string start = std::to_string(a.Deal) + " " + std::to_string(a.Level) + " ";
    for (std::string line; std::getline(record, line);)
        if (line.rfind(start, 0) == 0) return line;
    return "(nothing recorded for deal " + std::to_string(a.Deal) + " at level " + std::to_string(a.Level) +
           ")";
}

class SolveRecord : public testing::TestWithParam<Answer> {};

TEST_P(SolveRecord, AnswerAsRecorded) {
    const Answer a = GetParam();
    // The deal as --solve lays it: the dealt row may be claimed before the first drop.
    GameData dealt;
    SetLevel(dealt, a.Level);
    StartDeal(dealt, DealByNumber(a.Deal));
    EvaluatePatterns(dealt);
    const SolverResult result = Solve(dealt);
    const std::string text = SolutionText(a.Deal, dealt, result);
    const std::string line = std::to_string(a.Deal) + " " + std::to_string(a.Level) + " " +
                             std::to_string(result.Points) + " " + std::to_string(result.Bound) + " " +
                             std::to_string(Cksum(text)) + " " + std::to_string(text.size());
    EXPECT_EQ(line, RecordedLine(a));
}

// Every answer; a build that runs many times slower (under the sanitizers, or emulated for
// another processor) checks one at each level, from a different deal at each.
std::vector<Answer> Answers() {
    std::vector<Answer> answers;
    for (int level = 1; level <= LevelCount; ++level)
        for (std::int32_t deal = 1; deal <= RecordedDeals; ++deal)
            if (!ZELVANO_SOLVE_RECORD_SHORT || deal == 10 * level) answers.push_back({deal, level});
    return answers;
}

INSTANTIATE_TEST_SUITE_P(Deals, SolveRecord, testing::ValuesIn(Answers()),
                         [](const testing::TestParamInfo<Answer>& info) {
                             return "deal" + std::to_string(info.param.Deal) + "_level" +
                                    std::to_string(info.param.Level);
                         });

} // namespace
