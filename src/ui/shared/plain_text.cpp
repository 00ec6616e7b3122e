#include "plain_text.h"

#include <QTextDocument>

QString ShownAsPlainText(const QString& text) {
  // The test Qt itself makes (QLabel, QToolTip and QMessageBox in Qt::AutoText).
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre-wrap'>") + EscapedForRichText(text) +
         QStringLiteral("</p>");
}

QString EscapedForRichText(const QString& text) { return text.toHtmlEscaped(); }
