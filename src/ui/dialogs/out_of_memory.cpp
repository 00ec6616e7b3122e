#include "out_of_memory.h"

#include <QCoreApplication>

#include "ui/dialogs/message_box.h"

void ShowOutOfMemory(QWidget* parent, const QString& what) {
  try {
    ShowMessageBox(parent,
                   QCoreApplication::translate("Memory", "Недостаточно памяти для %1.").arg(what),
                   MessageKind::Error);
  } catch (const std::bad_alloc&) {
    // Not even the message could be made: the action has ended all the same.
  }
}
