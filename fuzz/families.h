#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

// The fuzz targets of the file readers, one for each family of readers.
// Each takes any bytes, lays them out as the files its readers expect on
// drive C, reads them through the real readers and checks what the readers
// promise. The same bodies run under libFuzzer (fuzz/main.cpp) and, in the
// normal tests, over the seeds and the inputs that once broke a reader.
namespace fuzz {

// A family's starting inputs lie in fuzz/seeds/<name>/ of the source tree,
// the inputs that once broke one of its readers in fuzz/regressions/<name>/.
struct Family {
    const char* name;
    void (*run)(const QByteArray& input);
};

const std::vector<Family>& families();
// nullptr when there is no such family.
const Family* family(const QString& name);

// A broken promise of a reader. Under libFuzzer it ends the run, so that the
// input is kept; the tests set a handler that fails the test instead, and
// the body goes on past a false answer only where that is safe.
bool check(bool ok, const char* what);
void setCheckHandler(std::function<void(const char* what)> handler);

// The longest a picture's drawing may hold its thread between two questions
// to its watch: a bound of time, so only the libFuzzer program sets it; the
// tests, which time nothing, leave it off (zero).
void setLongestStep(std::chrono::milliseconds bound);
std::chrono::milliseconds longestStep();

// Several files from one input: the parts between the markers "%%%%".
// A part that the input does not have is empty.
class Parts {
public:
    explicit Parts(const QByteArray& input);
    QByteArray operator[](qsizetype i) const { return i < parts_.size() ? parts_[i] : QByteArray(); }
    qsizetype size() const { return parts_.size(); }

private:
    QList<QByteArray> parts_;
};

// A word given as an input's part: its text without the line end after it.
QString wordOf(const QByteArray& part);

// The lines of a word file as its look-ups read them: CR LF, LF and a lone
// CR each end a line; a final line end makes no extra line.
QStringList wordFileLines(const QByteArray& file);

// Drive C's folder `c:\fuzz\<name>\`, emptied for the next input; the local
// path without a trailing separator.
QString freshFolder(const QString& name);
// Writes the bytes as they are, making the folders; false when it cannot.
bool writeRaw(const QString& localPath, const QByteArray& bytes);

// The families.
void picture(const QByteArray& input);
void textlayer(const QByteArray& input);
void descriptions(const QByteArray& input);
void settings(const QByteArray& input);
void records(const QByteArray& input);
void lists(const QByteArray& input);
void wordsearch(const QByteArray& input);
void tomzi(const QByteArray& input);
void glossary(const QByteArray& input);
void gamesettings(const QByteArray& input);
void directionplace(const QByteArray& input);
void directionsets(const QByteArray& input);
void letterpairs(const QByteArray& input);
void insertion(const QByteArray& input);

} // namespace fuzz
