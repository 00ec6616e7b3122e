/*
 * Builds the words for a control from the table of the window's controls. The control's name finds
 * its row, the kind of the row decides where its words come from, and empty words at any stage
 * mean that the bare name is used.
 */
#include "shown_name.h"

#include <algorithm>

#include <QStringList>

#include "common/control_table.h"

namespace {

// The pointer leads into rows, so it is valid only while the caller keeps that vector unchanged.
const ControlDefinition* RowNamed(const std::vector<ControlDefinition>& rows, const QString& name) {
  for (const ControlDefinition& row : rows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// A symbol (letters and digits, "m1", "Vgo") stands as it is; other captions in quotes.
QString Quoted(const QString& caption) {
  const QString text = caption.simplified();
  // An empty text passes this test too and comes back empty rather than as a pair of quotes, so a
  // blank accessible name still ends in the bare name.
  const bool symbol =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
  return symbol ? text : QStringLiteral("«%1»").arg(text);
}

QString ShownWords(const std::vector<ControlDefinition>& rows, const ControlDefinition& row) {
  switch (row.kind) {
    case ControlKind::TextBox: {
      if (const ControlDefinition* label = RowNamed(rows, row.label)) {
        if (!label->text.simplified().isEmpty()) return Quoted(label->text);
      }
      return row.accessibleName.isEmpty() ? QString() : Quoted(row.accessibleName);
    }
    case ControlKind::Frame: {
      if (!row.text.simplified().isEmpty()) return Quoted(row.text);
      // A frame without a caption is told by its buttons, in the order of the table.
      QStringList options;
      for (const ControlDefinition& option : rows) {
        if (option.kind == ControlKind::OptionButton && option.frame == row.id) {
          options << QStringLiteral("«%1»").arg(option.text.simplified());
        }
      }
      return options.join(QStringLiteral(" / "));
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
      return row.text.simplified().isEmpty() ? QString()
                                             : QStringLiteral("«%1»").arg(row.text.simplified());
    default:
      return QString();
  }
}

}  // namespace

QString ShownName(Control control) {
  const QString name = ControlName(control);
  const std::vector<ControlDefinition> rows = Form1Controls();
  const ControlDefinition* row = RowNamed(rows, name);
  const QString words = row ? ShownWords(rows, *row) : QString();
  // Both arguments go into one arg call, so a "%2" inside a caption would not be taken for the
  // place of the name.
  return words.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(words, name);
}
