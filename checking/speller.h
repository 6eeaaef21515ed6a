#pragma once

#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <memory>
#include <optional>

class Hunspell;

// Italian spelling through the system's hunspell dictionary, with the user's own words
// beside it: those added with "Aggiungi al dizionario", kept one a line in a file of the
// per-user data folder.
class Speller
{
public:
    static QString dictionaryFolder() { return QStringLiteral("/usr/share/hunspell"); }
    // The user's words: in the per-user data folder.
    static QString personalDictionaryPath();

    // dictionary: the path without ".aff" / ".dic".
    explicit Speller(const QString &dictionary = dictionaryFolder() + QStringLiteral("/it_IT"),
                     const QString &personal = personalDictionaryPath());
    ~Speller();

    bool isAvailable() const { return hunspell != nullptr; }
    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    // Adds the word to the user's words, on disk too; the reason, in Italian, when it could
    // not be written (the word is still taken for this run).
    std::optional<QString> addToPersonal(const QString &word);

private:
    std::string encoded(const QString &word) const;
    QString decoded(const std::string &word) const;

    std::unique_ptr<Hunspell> hunspell;
    bool utf8 = true;
    mutable QStringEncoder encoder;
    mutable QStringDecoder decoder;
    QString personalPath;
    QStringList personalWords;
};
