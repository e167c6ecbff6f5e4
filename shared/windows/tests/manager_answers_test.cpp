#include "shared/windows/manager_answers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the program hears, in the order it reads it: 'q' a question sent,
// 'r' an answer on the root window, 't' a watch that ran out with nothing
// heard. The latest question counts as answered only at the answers marked.
TEST(ManagerAnswers, TheLatestQuestionIsAnsweredAtTheRootOnceEveryEarlierOneIsToo)
{
    struct Case {
        const char* name;
        std::string heard;
        std::vector<bool> answeredAtEachRootAnswer;
    };
    const Case cases[] = {
        {"one question, one answer", "qr", {true}},
        {"two questions in turn", "qrqr", {true, true}},
        // The backdrop's question answered only after the game's was sent,
        // as a program reading late hears it.
        {"an earlier question's answer heard after the latest went out", "qqrr", {false, true}},
        {"three questions before any answer", "qqqrrr", {false, false, true}},
        {"an answer nobody asked for", "rqr", {true, true}},
        // A manager that stopped answering: the count starts again.
        {"a watch that ran out forgets what was owed", "qqtqr", {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows::ManagerAnswers answers;
        std::vector<bool> answered;
        for (const char h : c.heard) {
            if (h == 'q')
                answers.asked();
            else if (h == 'r')
                answered.push_back(answers.heardAtRoot());
            else
                answers.noneOwed();
        }
        EXPECT_EQ(answered, c.answeredAtEachRootAnswer);
    }
}

} // namespace
