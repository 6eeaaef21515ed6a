#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QWidget;

// "Anteprima nel browser esterno": shows the current text of a document in an external
// browser through a temporary copy in the system's temporary folder, so nothing is ever
// written beside the document or into its file. One copy is kept at a time.
class ExternalPreview : public QObject
{
    Q_OBJECT
public:
    // Messages are shown over window, which also owns this object.
    explicit ExternalPreview(QWidget *window);
    ~ExternalPreview() override;   // removes the copy left

    // Writes documentBytes (the text as the document stores it) to a new temporary ".htm"
    // file and starts program with that file as its only argument. The copy written before
    // is removed first. True when the browser was started; when the file cannot be written
    // or the program cannot be started, says why in a message and leaves no file behind.
    // An empty program does nothing and answers false.
    bool preview(const QString &program, const QByteArray &documentBytes);
    // The same with the desktop's web browser, for when no browser path is set (see
    // DesktopBrowser); when the desktop has none, says so and writes nothing.
    bool previewWithDesktopBrowser(const QByteArray &documentBytes);

    // Deletes the copy written last, if any.
    void removeTemporaryFile();
    // The copy written last and not yet removed; empty when there is none.
    QString temporaryFile() const { return temporaryPath; }

private:
    // Writes the new copy, the one before removed first; its path, or empty after saying why.
    QString writeCopy(const QByteArray &documentBytes);

    QWidget *window;
    QString temporaryPath;
};
