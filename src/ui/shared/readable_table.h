#pragma once

class QAbstractItemView;
class QString;

// A table as the keyboard and a screen reader meet it: one Tab stop that Tab leaves (the arrows
// move inside it), named and described as a whole; its columns are told by their headers.
void MakeTableReadable(QAbstractItemView* table, const QString& name, const QString& description);
