#pragma once

#include <QString>

class QWidget;

// The program's one message box: modal, titled "Velmor1", the text and one OK button. Returns
// once the user has closed it.
void ShowMessageBox(QWidget* parent, const QString& text);
