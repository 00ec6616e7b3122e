/*
 * Sets style, font, window icon and focus rings on the application object, which hands them on to
 * its windows.
 */
#include "application_look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "ui/shared/focus_ring.h"
#include "ui/shared/program_icon.h"

void ConfigureApplicationLook(QApplication& application) {
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont font;
  // The second family serves where the first is not installed.
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(kFontPixelSize);
  application.setFont(font);
  application.setWindowIcon(ProgramIcon());
  ShowFocusRings(application);
}
