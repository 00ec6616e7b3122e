#include "ui/help_text.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "common/control_table.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Piece(int number) { return QString::fromUtf8(HelpPieces()[number - 1].text); }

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

// Walks the built text piece by piece: each piece stands whole, followed by one line break after
// the pieces that run on to the next line, by nothing after the last, and by an empty line
// otherwise.
TEST(HelpText, PiecesAreJoinedByTheirLineBreaksAndBlankLines) {
  const QSet<int> runOn = {1,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                           17, 18, 19, 20, 21, 22, 26, 29, 32, 34};
  ASSERT_EQ(HelpPieces().size(), 36u);
  const QString text = BuildHelpText();
  qsizetype at = 0;
  for (int number = 1; number <= 36; ++number) {
    const QString piece = Piece(number);
    EXPECT_FALSE(piece.contains('\r') || piece.contains('\n')) << number;
    ASSERT_EQ(text.mid(at, piece.size()), piece) << "piece " << number;
    at += piece.size();
    const QString separator = number == 36             ? QString()
                              : runOn.contains(number) ? kCrLf
                                                       : kCrLf + kCrLf;
    ASSERT_EQ(text.mid(at, separator.size()), separator) << "after piece " << number;
    at += separator.size();
  }
  EXPECT_EQ(at, text.size());  // nothing after the closing line, no final line break
  EXPECT_EQ(text.count('\r'), text.count(kCrLf));
  EXPECT_EQ(text.count('\n'), text.count(kCrLf));
}

TEST(HelpText, IndentsAndTrailingBlanksOfThePieces) {
  const QSet<int> unindented = {2, 27, 33, 36};
  const QSet<int> endInABlank = {1, 26, 29};
  for (int number = 1; number <= 36; ++number) {
    const QString piece = Piece(number);
    const int indent = number == 1 ? 3 : unindented.contains(number) ? 0 : 1;
    EXPECT_EQ(LeadingBlanks(piece), indent) << "piece " << number;
    EXPECT_EQ(TrailingBlanks(piece), endInABlank.contains(number) ? 1 : 0) << "piece " << number;
    EXPECT_FALSE(piece.contains('\t')) << "piece " << number;
  }
  EXPECT_TRUE(BuildHelpText().startsWith("   Программа Velmor1 "));
}

TEST(HelpText, TheIncrementEquationStandsExactlyOnItsOwnLine) {
  const QString formula =
      "dV = P0 * (mg1 * Vgo * Cos(W * (T1 + P0 / 2)) - C * S1) / (m1 + C * P0 ^ 2 / 2)";
  EXPECT_EQ(Piece(33), formula);
  const QStringList lines = BuildHelpText().split(kCrLf);
  const qsizetype row = lines.indexOf(formula);
  ASSERT_GT(row, 0);
  EXPECT_EQ(lines[row - 1], Piece(32));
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
