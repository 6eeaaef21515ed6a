/*
 * Checks words and suggests corrections through a Hunspell dictionary, converting each word to the
 * dictionary's encoding on the way in and back on the way out. The constructor loads the
 * dictionary and settles the encoding before it hands over the personal words, since handing them
 * over already needs the conversion. Without a usable dictionary hunspell stays null: words then
 * count as correct and get no suggestions. A new personal word goes into the list in memory, the
 * loaded dictionary and the personal file, in that order.
 */
#include "speller.h"

#include "fileerrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <hunspell/hunspell.hxx>

QString Speller::personalDictionaryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/dizionario-personale.txt");
}

Speller::Speller(const QString &dictionary, const QString &personal) : personalPath(personal)
{
    const QString aff = dictionary + QStringLiteral(".aff");
    const QString dic = dictionary + QStringLiteral(".dic");
    if (!QFileInfo::exists(aff) || !QFileInfo::exists(dic))
        return;
    hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                          QFile::encodeName(dic).constData());
    // The dictionary says in which encoding it takes and gives its words.
    const QByteArray encoding = QByteArray::fromStdString(hunspell->get_dict_encoding());
    // UTF-8 needs no codec, so the encoder and decoder are set up for other encodings alone.
    utf8 = encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
    if (!utf8) {
        encoder = QStringEncoder(encoding.constData());
        decoder = QStringDecoder(encoding.constData());
        // A dictionary whose encoding Qt cannot convert is dropped whole, so that isAvailable()
        // says no instead of words being compared in the wrong bytes.
        if (!encoder.isValid() || !decoder.isValid()) {
            hunspell.reset();
            return;
        }
    }
    QFile file(personalPath);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            // Trimming also takes off the carriage return of a file saved with CRLF line ends.
            const QString word = line.trimmed();
            if (!word.isEmpty() && !personalWords.contains(word)) {
                personalWords << word;
                hunspell->add(encoded(word));
            }
        }
    }
}

// Defined here, where Hunspell is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
Speller::~Speller() = default;

std::string Speller::encoded(const QString &word) const
{
    return utf8 ? word.toStdString() : QByteArray(encoder.encode(word)).toStdString();
}

QString Speller::decoded(const std::string &word) const
{
    return utf8 ? QString::fromStdString(word) : QString(decoder.decode(QByteArray::fromStdString(word)));
}

bool Speller::isCorrect(const QString &word) const
{
    if (!hunspell)
        return true;
    // The typographic apostrophe is the dictionary's plain one.
    QString plain = word;
    plain.replace(u'\u2019', u'\'');
    return hunspell->spell(encoded(plain));
}

QStringList Speller::suggestions(const QString &word) const
{
    QStringList found;
    if (!hunspell)
        return found;
    QString plain = word;
    plain.replace(u'\u2019', u'\'');
    for (const std::string &suggestion : hunspell->suggest(encoded(plain)))
        found << decoded(suggestion);
    return found;
}

std::optional<QString> Speller::addToPersonal(const QString &word)
{
    // A word already in the list gives the same answer as a success, and the file is not written
    // again.
    if (word.isEmpty() || personalWords.contains(word))
        return std::nullopt;
    personalWords << word;
    if (hunspell)
        hunspell->add(encoded(word));
    // QSaveFile does not make missing folders. A failure here is not checked, as it shows when the
    // file is opened below.
    QDir().mkpath(QFileInfo(personalPath).absolutePath());
    QSaveFile file(personalPath);
    const QByteArray bytes = personalWords.join(u'\n').toUtf8() + '\n';
    // Unbuffered, so that a write that fails says so (the buffered one hides it until commit).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit())
        return QCoreApplication::translate("Speller", "Il dizionario personale %1 non si può scrivere: %2")
            .arg(QDir::toNativeSeparators(personalPath), FileErrors::whyUnwritable(personalPath, file.errorString()));
    return std::nullopt;
}
