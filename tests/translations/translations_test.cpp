// The English translation of the program's texts: complete, up to date with the sources, and
// faithful to what the program fills into each text.
#include <map>
#include <utility>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Message {
  QString translation;
  bool finished = true;
};
// (context, source text) → its translation.
using Catalogue = std::map<std::pair<QString, QString>, Message>;

// The text of the element the reader stands on; a character XML cannot hold, such as the carriage
// return of "\r\n", is written as <byte value="xd"/>.
QString TextOf(QXmlStreamReader& reader) {
  QString text;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isCharacters()) text += reader.text();
    if (reader.isStartElement() && reader.name() == QLatin1String("byte")) {
      text += QChar(reader.attributes().value("value").mid(1).toUShort(nullptr, 16));
    }
    if (reader.isEndElement() && reader.name() != QLatin1String("byte")) break;
  }
  return text;
}

Catalogue Read(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader reader(&file);
  Catalogue catalogue;
  QString context, source;
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    if (reader.name() == QLatin1String("name")) context = TextOf(reader);
    if (reader.name() == QLatin1String("source")) source = TextOf(reader);
    if (reader.name() == QLatin1String("translation")) {
      const bool finished = reader.attributes().value("type").isEmpty();
      catalogue[{context, source}] = Message{TextOf(reader), finished};
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return catalogue;
}

std::string Name(const std::pair<QString, QString>& key) {
  return (key.first + QStringLiteral(": ") + key.second.left(60)).toStdString();
}

const QString kTranslation = QStringLiteral(VELMOR_SOURCE_DIR "/translations/velmor1_en.ts");

// lupdate run over the sources into a copy of the translation finds no text that is new or gone.
TEST(Translations, EveryTextOfTheSourcesIsTranslatedAndNoneIsLeftOver) {
  const QTemporaryDir folder;
  const QString copy = QDir(folder.path()).filePath(QStringLiteral("velmor1_en.ts"));
  ASSERT_TRUE(QFile::copy(kTranslation, copy));
  QProcess lupdate;
  lupdate.start(
      QStringLiteral(VELMOR_LUPDATE),
      {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
       QStringLiteral(VELMOR_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  const Catalogue kept = Read(kTranslation);
  const Catalogue updated = Read(copy);
  ASSERT_FALSE(kept.empty());
  for (const auto& [key, message] : updated) {
    EXPECT_TRUE(kept.count(key)) << "not in the translation: " << Name(key);
  }
  for (const auto& [key, message] : kept) {
    EXPECT_TRUE(updated.count(key)) << "no longer in the sources: " << Name(key);
    EXPECT_TRUE(message.finished && !message.translation.isEmpty())
        << "not translated: " << Name(key);
  }
}

// A translation takes every value its source takes (%1, %2, …) and keeps its line breaks.
TEST(Translations, KeepThePlaceholdersAndLineBreaksOfTheirSources) {
  const QRegularExpression placeholder(QStringLiteral("%\\d"));
  const auto placeholders = [&](const QString& text) {
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found << m.captured();
    return found;
  };
  for (const auto& [key, message] : Read(kTranslation)) {
    EXPECT_EQ(placeholders(message.translation), placeholders(key.second)) << Name(key);
    EXPECT_EQ(message.translation.count(QStringLiteral("\r\n")),
              key.second.count(QStringLiteral("\r\n")))
        << Name(key);
  }
}

}  // namespace
