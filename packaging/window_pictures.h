#pragma once

// What the tools that take pictures of the program's windows at build time share: a watch that
// closes any message box and remembers it (a picture of an error is never published), the
// failure's line, and the writing of a picture as PNG through the program's checked writer.
#include <cstdio>
#include <optional>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include "ui/dialogs/file_saver.h"

// Closes a message box the moment it appears and remembers its text.
class MessageWatch : public QObject {
 public:
  MessageWatch() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        const auto* box = qobject_cast<const QMessageBox*>(modal);
        shown_ += QStringLiteral("\"%1\" ").arg(box ? box->text() : modal->windowTitle());
        modal->close();
      }
    });
    timer_.start(10);
  }
  const QString& Shown() const { return shown_; }

 private:
  QTimer timer_;
  QString shown_;
};

// Says what failed on standard error, for the build's log; returns the tool's exit status.
inline int Fail(const char* tool, const char* what, const QString& detail = {}) {
  std::fprintf(stderr, "%s: %s%s\n", tool, what, qPrintable(detail));
  return 1;
}

// Writes the image as PNG into the file at path, making its folder; the reason where that fails.
inline std::optional<QString> WritePng(const QImage& image, const QString& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return QStringLiteral("cannot encode the picture as PNG");
  if (!QDir().mkpath(QFileInfo(path).path())) {
    return QStringLiteral("cannot make the folder of ") + path;
  }
  return WriteWholeFile(path, bytes);
}
