#pragma once

#include <QHash>
#include <QString>

// The answers of a function that depends on a text alone, kept so that the
// games, which look at the names and sentences of the whole picture set again
// at every opening, work each text out once. Hand one out per thread
// (`thread_local`): the table is not shared between threads. It is let go
// whole once it holds `limit` texts, more than any picture set and word list
// hold together, so that it cannot grow without end.
template <class T>
class TextMemo {
public:
    explicit TextMemo(qsizetype limit = 50000) : limit_(limit) {}

    template <class Work>
    const T& get(const QString& text, Work&& work)
    {
        if (const auto known = table_.constFind(text); known != table_.cend())
            return *known;
        if (table_.size() >= limit_)
            table_.clear();
        return *table_.insert(text, work(text));
    }

    qsizetype size() const { return table_.size(); }

private:
    QHash<QString, T> table_;
    qsizetype limit_;
};
