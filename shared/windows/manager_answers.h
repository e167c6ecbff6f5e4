#pragma once

namespace windows {

// Questions the program puts to the window manager, each answered in turn
// with the requests sent before it. Most managers answer on the question's
// own window; some (Fluxbox) answer only on the root window, where one
// answer looks like another: there a question is answered once the
// answers to every question asked before it have come too. Read late (a
// busy machine), an earlier question's answer is heard after the latest
// question went out, and taken for its answer it ended the wait before
// the manager had carried out what was sent between the two.
class ManagerAnswers {
public:
    // A question went out; its answer may come on the root window.
    void asked() { ++owedAtRoot_; }
    // An answer came on the root window: whether the latest question has
    // its answer now.
    bool heardAtRoot()
    {
        if (owedAtRoot_ > 0)
            --owedAtRoot_;
        return owedAtRoot_ == 0;
    }
    // A manager that answers nothing for long answers nothing owed: the
    // next question starts the count again.
    void noneOwed() { owedAtRoot_ = 0; }

private:
    int owedAtRoot_ = 0;
};

} // namespace windows
