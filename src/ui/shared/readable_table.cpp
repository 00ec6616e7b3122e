/*
 * Switches off the view's own Tab navigation, so Tab moves on, and sets its accessible texts.
 */
#include "readable_table.h"

#include <QAbstractItemView>
#include <QString>

void MakeTableReadable(QAbstractItemView* table, const QString& name, const QString& description) {
  table->setTabKeyNavigation(false);
  table->setAccessibleName(name);
  table->setAccessibleDescription(description);
}
