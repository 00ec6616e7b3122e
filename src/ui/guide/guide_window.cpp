/*
 * Shows the guide with a contents list, a search and pictures that shrink with the window. The
 * constructor loads the text, and FillContents then walks it once, filling the contents list,
 * anchors_ and pictures_. A row of the list and its anchor share one index, which both clicks in
 * the list and ShowSection depend on. Resizes of the text's viewport pass through eventFilter to
 * FitPictures, which replaces the picture resources without touching the text. Find works from the
 * text's own cursor, so repeated searches go on from the last place found.
 */
#include "guide_window.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/shared/accessible_role.h"
#include "ui/shared/named_button.h"
#include "ui/shared/screen_fit.h"
#include "ui/shared/window_keys.h"

namespace {

// The first anchor a block holds, if any.
QString AnchorOf(const QTextBlock& block) {
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QStringList names = it.fragment().charFormat().anchorNames();
    if (!names.isEmpty()) return names.front();
  }
  return QString();
}

constexpr auto Button = NamedButton;

}  // namespace

QUrl GuideSource() {
  // The file name is itself the translated string: a translation names its own guide file, and
  // without one guide_ru.html is loaded.
  return QUrl(QStringLiteral("qrc:/guide/") +
              QCoreApplication::translate("Guide", "guide_ru.html",
                                          "the guide's file in the language of the interface"));
}

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("GuideWindow"));
  SetAccessibleRole(this, QAccessible::Window);
  setWindowTitle(QCoreApplication::translate("Guide", "Руководство Velmor1"));
  setAttribute(Qt::WA_DeleteOnClose);

  contents_ = new QListWidget(this);
  contents_->setObjectName(QStringLiteral("GuideContents"));
  contents_->setAccessibleName(QCoreApplication::translate("Guide", "Содержание руководства"));
  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("GuideText"));
  text_->setAccessibleName(QCoreApplication::translate("Guide", "Текст руководства"));
  text_->setOpenExternalLinks(false);
  text_->setTabChangesFocus(true);
  text_->setSource(GuideSource());

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("GuideSearch"));
  search_->setClearButtonEnabled(true);
  search_->setPlaceholderText(QCoreApplication::translate("Guide", "Найти в руководстве"));
  search_->setAccessibleName(QCoreApplication::translate("Guide", "Найти в руководстве"));
  auto* searchLabel = new QLabel(QCoreApplication::translate("Guide", "Найти:"), this);
  searchLabel->setBuddy(search_);
  auto* next = Button(QCoreApplication::translate("Guide", "Далее"), "GuideFindNext", this);
  next->setToolTip(QCoreApplication::translate("Guide", "Следующее место (Enter, F3)"));
  auto* previous = Button(QCoreApplication::translate("Guide", "Назад"), "GuideFindPrevious", this);
  previous->setToolTip(QCoreApplication::translate("Guide", "Предыдущее место (Shift+F3)"));
  found_ = new QLabel(this);
  found_->setObjectName(QStringLiteral("GuideFound"));
  auto* close = Button(QCoreApplication::translate("Guide", "Закрыть"), "CloseGuide", this);
  close->setToolTip(QCoreApplication::translate("Guide", "Закрыть руководство (Esc, Ctrl+W)"));

  connect(search_, &QLineEdit::returnPressed, this, [this] { Find(); });
  // Editing the search text removes a "не найдено" that belonged to the previous one.
  connect(search_, &QLineEdit::textChanged, found_, &QLabel::clear);
  connect(next, &QPushButton::clicked, this, [this] { Find(); });
  connect(previous, &QPushButton::clicked, this, [this] { Find(true); });
  connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
          [this] { Find(); });
  connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
          [this] { Find(true); });
  connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
  });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  CloseByKeyboard(this);
  connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the list has no current entry, so it is checked before it is used as an
    // index.
    if (row >= 0 && row < anchors_.size()) text_->scrollToAnchor(anchors_[row]);
  });

  auto* split = new QSplitter(this);
  split->addWidget(contents_);
  split->addWidget(text_);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);
  split->setSizes({200, 760});
  auto* top = new QHBoxLayout;
  top->addWidget(searchLabel);
  top->addWidget(search_, 1);
  top->addWidget(previous);
  top->addWidget(next);
  top->addWidget(found_);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(split, 1);
  layout->addLayout(bottom);
  setTabOrder(search_, contents_);
  setTabOrder(contents_, text_);

  // This needs the source loaded above, since it reads the finished document. The filter goes in
  // before the window gets its size, so that resize already fits the collected pictures.
  FillContents();
  text_->viewport()->installEventFilter(this);
  ResizeInsideScreen(*this, QSize(960, 760));
}

bool GuideWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_->viewport() && event->type() == QEvent::Resize) FitPictures();
  // The resize is only observed: the base class's answer is passed on, so the viewport still
  // handles the event itself.
  return QWidget::eventFilter(watched, event);
}

void GuideWindow::FitPictures() {
  QTextDocument* document = text_->document();
  // The scroll bar's width is taken off even while the bar is hidden, so that its appearing does
  // not leave the pictures too wide. With a viewport of 700, a margin of 4 and a bar of 16, the
  // room is 700 - 8 - 16 = 676: a picture 900 wide is shown at 676, one 500 wide at 500.
  const int room = text_->viewport()->width() - 2 * static_cast<int>(document->documentMargin()) -
                   text_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const qreal ratio = text_->devicePixelRatioF();
  bool changed = false;
  for (Picture& picture : pictures_) {
    // The lower bound of 1 covers a window so narrow that the room is zero or negative. The bounds
    // are in order because FillContents keeps no null image, so every width is at least 1.
    const int width = std::clamp(room, 1, picture.image.width());
    if (width == picture.shown) continue;
    // Scaling starts from the full-size image each time, so repeated resizing does not add up
    // losses. The copy is made in device pixels and marked with the ratio: a width of 676 at ratio
    // 2 gives 1352 pixels that still take 676 in the layout.
    QImage shown = width == picture.image.width()
                       ? picture.image
                       : picture.image.scaledToWidth(static_cast<int>(width * ratio),
                                                     Qt::SmoothTransformation);
    if (width != picture.image.width()) shown.setDevicePixelRatio(ratio);
    // The address is the key the document looks pictures up by, so the new image takes the place
    // of the old one under it.
    document->addResource(QTextDocument::ImageResource, picture.url, shown);
    picture.shown = width;
    changed = true;
  }
  // The layout keeps the old picture sizes until the contents are marked as changed. It is done
  // once after the loop, and not at all when no width changed, as a new layout of the whole guide
  // is costly.
  if (changed) document->markContentsDirty(0, document->characterCount());
}

void GuideWindow::FillContents() {
  for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      // A relative name is resolved against the guide's address, and the path then becomes a
      // resource name for QImage: "a.png" gives qrc:/guide/a.png, read as ":/guide/a.png".
      const QUrl url = text_->source().resolved(QUrl(format.toImageFormat().name()));
      const QImage image(QLatin1Char(':') + url.path());
      if (!image.isNull()) pictures_.push_back({url, image});
    }
    // The pictures are collected before this test, so those in blocks that are not headings are
    // found too.
    if (block.blockFormat().headingLevel() != 2) continue;
    const QString anchor = AnchorOf(block);
    if (anchor.isEmpty()) continue;
    // Anchor and entry are added together, and a heading without an anchor gets neither; a lone
    // addition would shift every later row against its anchor.
    anchors_ << anchor;
    contents_->addItem(block.text().simplified());
  }
}

void GuideWindow::ShowSection(const QString& anchor) {
  const int row = static_cast<int>(anchors_.indexOf(anchor));
  // Otherwise the change of row would scroll the text through the list's own connection, before
  // the layout below is ready.
  const QSignalBlocker quiet(contents_);
  contents_->setCurrentRow(row < 0 ? 0 : row);
  // Laid out first, so that the anchor has its place.
  text_->document()->adjustSize();
  if (row < 0) {
    text_->verticalScrollBar()->setValue(0);
  } else {
    text_->scrollToAnchor(anchor);
  }
  text_->setFocus();
}

QString GuideWindow::CurrentSection() const {
  // The scroll position and the block tops are both measured from the start of the document, so
  // they compare directly. Headings come in order, and the last one not below the top edge wins,
  // with 2 pixels of tolerance: at top 500 with headings at 0, 502 and 900, the second is current.
  // Above the first heading the first section stands, and with no sections the result is empty.
  const int top = text_->verticalScrollBar()->value();
  QString current = anchors_.isEmpty() ? QString() : anchors_.front();
  for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() != 2) continue;
    const QString anchor = AnchorOf(block);
    if (anchor.isEmpty()) continue;
    const qreal y = text_->document()->documentLayout()->blockBoundingRect(block).top();
    if (y > top + 2) break;
    current = anchor;
  }
  return current;
}

bool GuideWindow::Find(bool backwards) {
  const QString wanted = search_->text();
  if (wanted.isEmpty()) return false;
  const QTextDocument::FindFlags flags =
      backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = text_->find(wanted, flags);
  if (!found) {
    // Once past the last place, from the other end.
    QTextCursor from(text_->document());
    // The cursor moves only after the first search fails, so a match further on is never skipped.
    // If the second search fails too, the cursor stays at this end.
    from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    text_->setTextCursor(from);
    found = text_->find(wanted, flags);
  }
  found_->setText(found ? QString() : QCoreApplication::translate("Guide", "не найдено"));
  return found;
}
