#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The explanation of the journal of runs, in the language of the interface: its columns, the closed
// form each problem is set against and when there is none, the observed order, the rounding level
// and divergence.
QString JournalHelpText();

// A modeless window with that text and a close button; it is discarded when closed. Escape and
// Ctrl+W close it.
class JournalHelp : public QWidget {
  Q_OBJECT

 public:
  explicit JournalHelp(QWidget* parent = nullptr);

  QTextBrowser* Text() const { return text_; }

 private:
  QTextBrowser* text_;
};
