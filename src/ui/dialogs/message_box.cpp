#include "message_box.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "common/messages.h"

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// The share of the screen's height the text of a box may take: the rest is for the box's frame,
// its buttons and the details when they are shown.
constexpr double kTextShareOfScreen = 0.5;
// What the box takes beside its text, across: its margins and frame.
constexpr int kBoxMargins = 100;

// The room for a box's text on the screen. QMessageBox wraps a long text at about half the
// screen's width and widens for a word longer than that, up to nearly the screen's width (1000
// px on a wide screen); a word wider still would be cut off at the box's edge.
struct TextRoom {
  int wrapWidth;
  int width;
  int height;

  explicit TextRoom(const QSize& screen)
      : wrapWidth(std::min(screen.width() / 2, 500)),
        width((screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000)) -
              kBoxMargins),
        height(static_cast<int>(kTextShareOfScreen * screen.height())) {}

  bool Holds(const QFontMetrics& metrics, const QString& text) const {
    const QRect taken = metrics.boundingRect(QRect(0, 0, wrapWidth, 0), Qt::TextWordWrap, text);
    return taken.width() <= width && taken.height() <= height;
  }
  // More characters than this cannot stand in the room, each taking a narrow character's place.
  qsizetype MostCharacters(const QFontMetrics& metrics) const {
    const int place = std::max(1, metrics.horizontalAdvance(QLatin1Char('.')) * metrics.height());
    return qsizetype{width} * height / place;
  }
};

// The longest beginning of the text that, marked with "…", stands in the room.
QString CutToRoom(const QString& text, const QFontMetrics& metrics, const TextRoom& room) {
  const QString mark = QStringLiteral("…");
  qsizetype good = 0, bad = std::min(text.size(), room.MostCharacters(metrics)) + 1;
  while (bad - good > 1) {
    const qsizetype middle = good + (bad - good) / 2;
    (room.Holds(metrics, text.left(middle) + mark) ? good : bad) = middle;
  }
  if (good > 0 && text[good - 1].isHighSurrogate()) --good;
  return text.left(good) + mark;
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& text, MessageKind kind,
                    const QString& details) {
  QMessageBox box(IconOf(kind), messages::Title(), QString(), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const TextRoom room(screen ? screen->availableGeometry().size() : QSize(800, 600));
  const QFontMetrics metrics(box.font());
  if (text.size() <= room.MostCharacters(metrics) && room.Holds(metrics, text)) {
    box.setText(text);
    if (!details.isEmpty()) box.setDetailedText(details);
  } else {
    box.setText(CutToRoom(text, metrics, room));
    box.setDetailedText(details.isEmpty() ? text : details);
  }
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

QString ListForMessage(const QStringList& items, qsizetype shown) {
  if (items.size() <= shown) return items.join(QStringLiteral(", "));
  return QCoreApplication::translate("Messages", "%1 и еще %2")
      .arg(items.mid(0, shown).join(QStringLiteral(", ")), QString::number(items.size() - shown));
}
