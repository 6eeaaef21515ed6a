#pragma once

#include "documentform.h"
#include "snippettarget.h"
#include "storedtext.h"
#include "textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFont>
#include <QKeyCombination>
#include <QString>
#include <QWidget>

#include <optional>
#include <span>
#include <vector>

class BreakMirror;
class PieceLoader;
class ScintillaView;
class StylingScheduler;

// One document editor: plain HTML source with syntax highlighting and line numbers, in one
// display font. It holds the text as UTF-8 and remembers the file's encoding and line-break
// style, so that a file read and written back unchanged keeps its bytes. This is the only
// class that talks to the editing component.
class DocumentEditor : public QWidget, public SnippetTarget
{
    Q_OBJECT
public:
    // Selecting this many characters from position 0 selects the whole of any ordinary text.
    static constexpr int selectAllLength = 20000000;

    explicit DocumentEditor(QWidget *parent = nullptr);
    ~DocumentEditor() override;

    // The whole text, with the document's own line breaks (CR LF for new documents).
    QString text() const;
    // Replaces the whole text; the undo history starts afresh.
    void setText(const QString &text);
    // The text as UTF-8, without a copy unless lines are shown cut; valid until the text
    // next changes.
    QByteArrayView utf8() const;
    // Replaces the whole text with UTF-8 bytes, which are taken as they are.
    void setUtf8(QByteArrayView text);

    QString selText() const;
    void setSelText(const QString &text) override;
    void giveFocus() override;

    // Selection in characters (UTF-16 code units). Setting the start puts the caret there with
    // nothing selected; setting the length selects from the start onwards, clipped at the end.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);

    QString fontName() const;
    void setFontName(const QString &name);
    double fontSize() const;   // points, fractions kept
    void setFontSize(double points);

    // Reads the file and shows its text; records path as fileName(). Returns the reason, in
    // Italian, when the file cannot be read; then nothing changes.
    std::optional<QString> loadFile(const QString &path);
    // Shows text already read from path. A long text goes in piece by piece from the event
    // loop, so that its first screen shows at once; a key, a click or any call that needs the
    // whole text first puts the rest in.
    void load(const TextCodec::Decoded &content, const QString &path);
    bool isLoading() const;

    using SaveStatus = DocumentForm::SaveStatus;
    using SaveOutcome = DocumentForm::SaveOutcome;
    using KeepEncoding = DocumentForm::KeepEncoding;
    // Writes the whole text to path atomically, in the document's encoding or in the one
    // given (which the document then keeps). Unencodable: the text holds characters the
    // encoding cannot write; nothing was written.
    // A copy written elsewhere (Save As) leaves the document's own encoding as it was.
    SaveOutcome saveFile(const QString &path,
                         std::optional<TextCodec::Encoding> encoding = std::nullopt,
                         KeepEncoding keep = KeepEncoding::No);

    QString fileName() const { return form.fileName(); }
    void setFileName(const QString &path) { form.setFileName(path); }
    TextCodec::Encoding encoding() const { return form.encoding(); }
    TextCodec::LineBreak lineBreak() const { return form.lineBreak(); }

    // The save point marks the text that was last stored: while the editor is at it, the text
    // is known to be unchanged without comparing it.
    void setSavePoint();
    bool isAtSavePoint() const;
    // Bytes at the start and at the end of the text that no change has touched since the save
    // point was set, so that a comparison with the stored text may leave them out. Both are
    // the whole length while nothing has changed, and nothing is known (0) while lines are
    // shown cut.
    struct Untouched
    {
        qsizetype head = 0;
        qsizetype tail = 0;
    };
    Untouched untouchedSinceSavePoint() const;
    // From the save point on, the editor keeps the stored text itself: the bytes its changes
    // overwrite, as they do. False when it cannot (lines shown cut); it also stops, handing the
    // stored text over with storedTextLetGo(), when lines come to be shown cut or changes far
    // apart would have it keep many megabytes.
    bool keepStoredText();
    bool keepsStoredText() const;
    bool matchesStoredText() const;
    QByteArray storedText() const;
    // Asks for aboutToChange() once, just before the text next changes.
    void reportFirstChange();

    // Keys the program's menus use: the editor gives up its own bindings of them.
    void reserveShortcuts(std::span<const QKeyCombination> keys);

    // A line too long to be laid out at every key is shown cut into lines of a few kilobytes.
    // The cuts are not part of the text: nothing read from the editor or saved holds them.
    bool hasDisplayBreaks() const;
    static QString displayBreaksNote();

Q_SIGNALS:
    void displayBreaksChanged();
    // The text is about to change for the first time since reportFirstChange(); it is still
    // the text it was then.
    void aboutToChange();
    // The stored text the editor kept, which it can keep no longer.
    void storedTextLetGo(const QByteArray &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFont();
    void applyLineBreak();
    void updateMarginWidth();
    void ensureLoaded() const;
    void streamSelection() const;
    bool pasteCut();
    void replaceAll(QByteArrayView shown);
    void trackBreaks(std::vector<qsizetype> positions);
    void noteBreaks();   // tells whether there are cuts, when that changes
    void reportChangeNow();
    void followChange(int position, int type, int length);
    void noteTouched(int position, int type, int length);
    StoredText::Reader reader() const;
    bool typesInPlace(const QKeyEvent &key) const;
    void loaded(std::vector<qsizetype> cuts, bool atSavePoint);

    ScintillaView *view;
    DocumentForm form;
    BreakMirror *mirror;
    PieceLoader *loader;
    StylingScheduler *styling;
    QFont font_;
    int marginDigits = 0;
    bool savePointKnown = true;   // false after the whole text was replaced from outside
    bool breaksNoted = false;
    bool firstChangeAwaited = false;
    StoredText stored;
};
