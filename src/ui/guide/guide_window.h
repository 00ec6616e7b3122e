#pragma once

#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

// The sections of the guide other windows open it at (F1), by their anchors.
namespace guide_sections {
inline constexpr char kStart[] = "main";
inline constexpr char kJournal[] = "journal";
inline constexpr char kComparison[] = "comparison";
inline constexpr char kCurves[] = "curves";
inline constexpr char kLiveModel[] = "live-model";
}  // namespace guide_sections

// The guide in the program's resources, in the language of the interface.
QUrl GuideSource();

// "Руководство": a modeless window with the guide to the whole program. On the left its contents,
// one entry a section (the guide's headings of the second level, each with an anchor); on the
// right the text with its pictures, each shown at its own size where the text is wide enough and
// smoothly scaled down to the text's width where it is not (a small screen, twice the scale), so
// that nothing is ever scrolled sideways; above it a search that finds the next or the previous
// place, wrapping around. Escape and Ctrl+W close it.
class GuideWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GuideWindow(QWidget* parent = nullptr);

  // Scrolls to the section with the anchor given (the start where there is none).
  void ShowSection(const QString& anchor);
  // The anchors of the sections, in the order of the contents.
  const QStringList& SectionAnchors() const { return anchors_; }
  // The anchor of the section at the top of the text in view.
  QString CurrentSection() const;
  // Selects the next place of the search text after the selection (or the previous one before
  // it), from the other end once the last is passed; says "не найдено" and returns false where
  // the guide holds none.
  bool Find(bool backwards = false);

  QTextBrowser* Text() const { return text_; }
  QListWidget* Contents() const { return contents_; }
  QLineEdit* SearchBox() const { return search_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillContents();
  // Gives each picture the width the text has room for, at most its own.
  void FitPictures();

  QListWidget* contents_;
  QTextBrowser* text_;
  QLineEdit* search_;
  QLabel* found_;
  QStringList anchors_;
  struct Picture {
    QUrl url;       // as the text names it, resolved against the guide's address
    QImage image;   // at its own size
    int shown = 0;  // the width it is shown at now, 0 before the first fit
  };
  std::vector<Picture> pictures_;
};
