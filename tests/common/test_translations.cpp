// The translation files as the programs load them: every text of both
// programs is translated in German, French and Spanish, each translation
// keeps the placeholders (%1, %2, ...) of its English text, so that no value
// is lost or lands in the wrong place, and the three languages translate the
// same texts.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace
{

// One message element of a .ts file. Context, Source and Comment together identify a text; the
// other two fields are what gets checked.
struct TMessage {
    QString Context;
    QString Source;
    QString Comment;
    QString Translation;
    // Set by any non-empty type attribute on the translation element, whatever its value.
    bool Unfinished = false;
};

// Walks the file token by token and stores a message when its end tag arrives. readElementText
// consumes the end tag of the element it reads, and fails on nested elements, which ends the loop
// and shows up in the hasError check.
std::vector<TMessage> ReadTs(const QString &path)
{
    std::vector<TMessage> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.push_back(message);
            continue;
        }
        if (xml.name() == QLatin1String("context")) {
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting afresh matters because comment is optional: without it, a message would
            // inherit the previous one's.
            message = TMessage{context, {}, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.Comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.Unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            message.Translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Being a set, the result ignores order and repetition: "%2 of %1, %1" gives %1 and %2. The digits
// match greedily, so %10 is not taken for %1.
QSet<QString> Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured(0));
    return found;
}

// QSet has no fixed order, so sorting is what makes equal sets give equal strings, which also read
// well in a failure message.
QString Listed(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(' '));
}

class TranslationFiles : public testing::TestWithParam<const char *>
{
};

TEST_P(TranslationFiles, TranslateEveryTextKeepingItsPlaceholders)
{
    std::map<QString, QSet<QString>> textsByLanguage;
    for (const char *code : {"de", "fr", "es"}) {
        const QString path = QStringLiteral(VWA_SOURCE_DIR "/translations/%1_%2.ts")
                                 .arg(QLatin1String(GetParam()), QLatin1String(code));
        const std::vector<TMessage> messages = ReadTs(path);
        // An empty list would pass the loop below without checking anything.
        EXPECT_GT(messages.size(), 10u) << path.toStdString();
        for (const TMessage &m : messages) {
            const std::string where = std::string(code) + " " + m.Context.toStdString() + ": \"" +
                                      m.Source.toStdString() + "\"";
            EXPECT_FALSE(m.Unfinished) << where;
            EXPECT_FALSE(m.Translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(Listed(Placeholders(m.Translation)), Listed(Placeholders(m.Source)))
                << where << " -> \"" << m.Translation.toStdString() << "\"";
            // The comment belongs in the key because the same source may occur twice in a context,
            // told apart only by it.
            textsByLanguage[QLatin1String(code)].insert(m.Context + QLatin1Char('\n') + m.Source +
                                                        QLatin1Char('\n') + m.Comment);
        }
    }
    // German serves as the reference: if both others equal it, all three agree. A text missing on
    // either side fails.
    EXPECT_EQ(textsByLanguage[QStringLiteral("fr")], textsByLanguage[QStringLiteral("de")]);
    EXPECT_EQ(textsByLanguage[QStringLiteral("es")], textsByLanguage[QStringLiteral("de")]);
}

// Each value runs as its own test and begins the file name, as in VantorChecker_de.ts.
INSTANTIATE_TEST_SUITE_P(Programs, TranslationFiles,
                         testing::Values("VantorWebAudio", "VantorChecker"));

} // namespace
