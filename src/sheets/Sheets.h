// SPDX-License-Identifier: MIT
// The lesson on paper: one A4 worksheet per variant and the answer key after them, as one PDF.
#pragma once

#include "engine/TraceExercise.h"

#include <QDate>
#include <QString>

#include <memory>

class QFileDevice;
class QIODevice;

namespace Sheets {

// What a teacher prints: the pupils' sheets, their key, or both, for the variants from `from` to `to`.
// Double-sided, every sheet has its own blank back, so that no two pupils share a piece of paper.
struct Request
{
    enum class Parts { SheetsAndKey, SheetsOnly, KeyOnly };
    int from = 1;
    int to = 30;
    Parts parts = Parts::SheetsAndKey;
    bool doubleSided = false;

    bool withSheets() const { return parts != Parts::KeyOnly; }
    bool withKey() const { return parts != Parts::SheetsOnly; }
};

// The pages that a request makes: one per sheet, the sheets' blank backs, a blank page that lets the key
// start on a page of its own paper, and the key's. The key is never on the back of a pupil's sheet, whether
// the PDF is printed on one side or both: it starts on an odd page.
struct Pages
{
    int sheets = 0;
    int blank = 0;
    int key = 0;
    int total() const { return sheets + blank + key; }
};
Pages pages(const Request &request);

class Layout;

// Draws the PDF a page at a time, so that a window can keep its event loop turning between pages. The text is
// real text in the program's own faces, embedded; everything is drawn as vectors. Needs a QGuiApplication
// with the program's fonts installed (Fonts::install).
class Writer
{
public:
    // Into a device open for writing.
    Writer(QIODevice &device, const Request &request);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    int pageCount() const;
    int pagesDrawn() const { return drawn_; }
    bool done() const { return drawn_ == pageCount(); }
    // Draws the next page; false where the PDF could not be begun.
    bool drawPage();
    // Ends the PDF once every page is drawn. Returns whether the writer finished it; what the device did with
    // its bytes is the device's to say, as a file's error.
    bool finish();

private:
    std::unique_ptr<Layout> layout_;
    int drawn_ = 0;
};

// The whole PDF into a device open for writing, as Writer does it.
bool write(QIODevice &device, const Request &request);

// A file for a PDF, which replaces the old one only once the new one is whole: until then it is written
// beside it under a temporary name, and a failure or discard() leaves the old file as it was and nothing
// else. Where the name is no file but a device (a link to /dev/full, a pipe), the bytes go straight into it,
// as there is no file to keep and no folder to write beside it. Each step returns an empty string, or the
// system's reason why the file could not be written, in one line.
class Output
{
public:
    explicit Output(const QString &fileName);
    ~Output();
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    QString open();
    QIODevice &device();
    QString commit();
    void discard();

private:
    std::unique_ptr<QFileDevice> file_;
    bool direct_ = false;
    bool ended_ = false;
};

// The whole PDF into a file, through Output.
QString write(const QString &fileName, const Request &request);

// A pupil's result, for a teacher who has no learning system to keep it: who, which variant, when, the
// trace's count of first answers as the window says it, how far the run got, and every answer judged.
struct Result
{
    QString learner;
    int variant = 0;
    QDate date;
    // The step the run stands at, and whether it reached its end by itself.
    int step = 0;
    bool ended = false;
    TraceExercise exercise;
};

// The result as one A4 page in the sheets' faces and geometry: the trace's rows of the steps that judged
// something, each judged cell with the pupil's answer, a right one marked "√", a wrong one framed in black
// with the right value after it in brackets, so that they read apart on a black-and-white printer too.
bool writeResult(QIODevice &device, const Result &result);
// The same into a file, through Output: empty, or the system's reason why it could not be written.
QString writeResult(const QString &fileName, const Result &result);

} // namespace Sheets
