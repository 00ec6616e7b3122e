#include "ui/main_form/help_text.h"

#include <span>

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "common/control_table.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString TextOf(const HelpPiece& piece) { return QString::fromUtf8(piece.text); }

QStringList Lines() { return BuildHelpText().split(kCrLf); }

int LeadingBlanks(const QString& s) {
  int n = 0;
  while (n < s.size() && s[n] == ' ') ++n;
  return n;
}

int TrailingBlanks(const QString& s) {
  int n = 0;
  while (n < s.size() && s[s.size() - 1 - n] == ' ') ++n;
  return n;
}

// Walks the built text piece by piece: each piece stands whole, one line of its own, followed by
// the break it names: one line break, an empty line, or, after the last piece only, nothing.
TEST(HelpText, PiecesAreJoinedByTheirLineBreaksAndBlankLines) {
  const std::span<const HelpPiece> pieces = HelpPieces();
  ASSERT_EQ(pieces.size(), 36u);
  const QString text = BuildHelpText();
  qsizetype at = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const QString piece = TextOf(pieces[i]);
    EXPECT_FALSE(piece.contains('\r') || piece.contains('\n')) << "piece " << i + 1;
    ASSERT_EQ(text.mid(at, piece.size()), piece) << "piece " << i + 1;
    at += piece.size();
    const bool last = i + 1 == pieces.size();
    EXPECT_EQ(pieces[i].followedBy == HelpBreak::EndOfText, last) << "piece " << i + 1;
    const QString separator = pieces[i].followedBy == HelpBreak::LineBreak   ? kCrLf
                              : pieces[i].followedBy == HelpBreak::BlankLine ? kCrLf + kCrLf
                                                                             : QString();
    ASSERT_EQ(text.mid(at, separator.size()), separator) << "after piece " << i + 1;
    at += separator.size();
  }
  EXPECT_EQ(at, text.size());  // nothing after the closing line, no final line break
  EXPECT_EQ(text.count('\r'), text.count(kCrLf));
  EXPECT_EQ(text.count('\n'), text.count(kCrLf));
}

// The opening line has an indent of three blanks and runs on, unindented, on the next line; every
// paragraph after an empty line is indented by one blank, except the closing line; a line ends
// in at most one blank, and only where the text runs on to the next line.
TEST(HelpText, IndentsAndTrailingBlanksOfTheLines) {
  const QStringList lines = Lines();
  ASSERT_GT(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("   Программа Velmor1 "));
  EXPECT_EQ(LeadingBlanks(lines[0]), 3);
  EXPECT_EQ(TrailingBlanks(lines[0]), 1);
  EXPECT_EQ(LeadingBlanks(lines[1]), 0);
  EXPECT_FALSE(lines[1].isEmpty());
  for (qsizetype row = 1; row < lines.size(); ++row) {
    const QString& line = lines[row];
    EXPECT_FALSE(line.contains('\t')) << "line " << row + 1;
    if (lines[row - 1].isEmpty() && !line.isEmpty()) {
      const int indent = row + 1 == lines.size() ? 0 : 1;
      EXPECT_EQ(LeadingBlanks(line), indent) << line.toStdString();
    }
    if (TrailingBlanks(line) > 0) {
      EXPECT_EQ(TrailingBlanks(line), 1) << line.toStdString();
      ASSERT_LT(row + 1, lines.size()) << "the closing line ends in a blank";
      EXPECT_FALSE(lines[row + 1].isEmpty()) << line.toStdString();
    }
  }
}

// The quantities of the two right-hand columns are explained one to a line, in the columns'
// order, with no empty line among them, and an empty line after the last.
TEST(HelpText, TheGlossaryStandsOnConsecutiveLines) {
  const QStringList names = {"Er1", "Er2", "dEr", "Eg1", "Eg2", "dEg", "P*t", "кпд%",
                             "Fgo", "Fg",  "F",   "Ir1", "Ir2", "dIr", "Ig1", "Ig2"};
  const QStringList lines = Lines();
  qsizetype first = -1;
  for (qsizetype row = 0; row < lines.size(); ++row) {
    if (lines[row].startsWith(" Er1 — ")) first = row;
  }
  ASSERT_GT(first, 0) << "no line explains Er1";
  EXPECT_TRUE(lines[first - 1].isEmpty());
  ASSERT_LT(first + names.size(), lines.size());
  for (qsizetype i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(lines[first + i].startsWith(" " + names[i] + " — "))
        << names[i].toStdString() << ": " << lines[first + i].toStdString();
  }
  EXPECT_TRUE(lines[first + names.size()].isEmpty());
}

TEST(HelpText, TheIncrementEquationStandsExactlyOnItsOwnLine) {
  const QString formula =
      "dV = P0 * (mg1 * Vgo * Cos(W * (T1 + P0 / 2)) - C * S1) / (m1 + C * P0 ^ 2 / 2)";
  const QStringList lines = Lines();
  EXPECT_EQ(lines.count(formula), 1);
  const qsizetype row = lines.indexOf(formula);
  ASSERT_GT(row, 0);
  ASSERT_LT(row + 1, lines.size());
  // Right under the paragraph that introduces it, which names the three buttons of the methods.
  EXPECT_TRUE(lines[row - 1].contains("«аналитически»") &&
              lines[row - 1].contains("«в приращениях»"))
      << lines[row - 1].toStdString();
  EXPECT_EQ(lines[row + 1], "");
}

TEST(HelpText, ClosesWithTheDevelopersSignature) {
  EXPECT_TRUE(BuildHelpText().endsWith("Разработчики программы Velmor1"));
}

// Whatever the text quotes in «» is a caption of the main window, letter for letter.
TEST(HelpText, QuotesOnlyCaptionsOfTheMainWindowAndQuotesThemExactly) {
  QSet<QString> captions;
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind != ControlKind::TextBox) captions.insert(row.text);
  }
  const QString text = BuildHelpText();
  EXPECT_EQ(text.count(QChar(u'«')), text.count(QChar(u'»')));
  const QRegularExpression quoted(QStringLiteral("«([^«»]*)»"));
  QSet<QString> cited;
  for (const QRegularExpressionMatch& m : quoted.globalMatch(text)) {
    EXPECT_TRUE(captions.contains(m.captured(1))) << m.captured(1).toStdString();
    cited.insert(m.captured(1));
  }
  // The captions whose blanks are easy to lose are among them.
  for (const QString& caption : {QStringLiteral("Очистить  рисунок"), QStringLiteral("задать "),
                                 QStringLiteral(" Vn ( Vgo, V1, V1)")}) {
    EXPECT_TRUE(cited.contains(caption)) << caption.toStdString();
  }
}

}  // namespace
