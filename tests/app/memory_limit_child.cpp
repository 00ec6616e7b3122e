// The program under a limit of its address space, driven as a user would: the long sweep by time
// runs until memory cannot be had, then the journal, About and a new run. Prints what it saw, a
// line each, and exits 0 when everything worked, 1 when something did not. The argument is the
// limit in kB, or "+N": N MB above what the shown window holds.
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/main_window.h"
#include "app/memory_settings.h"
#include "common/messages.h"
#include "message_catcher.h"
#include "ui/shared/application_look.h"

namespace {

// The address space the process has mapped, in kB.
long AddressSpaceKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
  }
  return -1;
}

bool Report(bool works, const char* what) {
  std::printf("%s: %s\n", what, works ? "works" : "FAILED");
  std::fflush(stdout);
  return works;
}

bool Shown(QWidget* window) {
  return window && QTest::qWaitForWindowExposed(window) && !window->grab().isNull();
}

// The fuel-less rocket swept over time in steps of 0,0001 s to 200000 s: 2·10⁹ steps, more than
// the sweep's trace can hold under the limit.
void StartLongSweep(Form1& window) {
  for (Control option :
       {Control::Option2, Control::Option11, Control::Option17, Control::Option19}) {
    window.Option(option)->click();
  }
  const std::pair<Control, const char*> boxes[] = {
      {Control::Text1, "1000"}, {Control::Text11, "100"},    {Control::Text2, "2000"},
      {Control::Text41, "0"},   {Control::Text42, "200000"}, {Control::Text35, "0,0001"}};
  for (const auto& [box, text] : boxes) window.TextBox(box)->setText(QString::fromUtf8(text));
  QTest::mouseClick(window.Button(Control::Command9), Qt::LeftButton);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIMIT_KB | +HEADROOM_MB\n", argv[0]);
    return 2;
  }
  const std::string limitText = argv[1];
  QApplication application(argc, argv);
  ConfigureMemory();
  QApplication::setQuitOnLastWindowClosed(false);
  ConfigureApplicationLook(application);
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  MessageCatcher messages;
  MainWindow main;
  main.Show();
  if (!QTest::qWaitForWindowExposed(&main.Window())) return 2;

  const long limitKb = limitText[0] == '+'
                           ? AddressSpaceKb() + 1024 * std::stol(limitText.substr(1))
                           : std::stol(limitText);
  const rlimit limit{static_cast<rlim_t>(limitKb) * 1024, static_cast<rlim_t>(limitKb) * 1024};
  if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
  std::printf("limit: %ld kB, the window holds %ld kB\n", limitKb, AddressSpaceKb());

  Form1& window = main.Window();
  StartLongSweep(window);
  bool works = true;
  const QStringList shown = messages.Texts();
  std::printf("the long sweep ended with \"%s\" after %lld steps, %ld kB mapped\n",
              qPrintable(shown.join(QStringLiteral(" | "))), main.WindowForm().YieldCount(),
              AddressSpaceKb());
  works &= Report(shown == QStringList{messages::SolutionError()}, "its message");
  const auto& rows = main.RunJournal().Rows();
  works &= Report(
      rows.size() == 1 && rows.back().ending.startsWith(QStringLiteral("ошибка решения при T = ")),
      "its row in the journal");

  main.OpenJournal();
  works &= Report(Shown(main.JournalView()), "the journal window");
  window.Button(Control::Command6)->click();
  works &= Report(Shown(main.About()), "the About window");
  // The rocket swept over time in increments to 20 s.
  window.Option(Control::Option1)->click();
  window.TextBox(Control::Text42)->setText(QStringLiteral("20"));
  window.TextBox(Control::Text35)->setText(QStringLiteral("0,1"));
  QTest::mouseClick(window.Button(Control::Command9), Qt::LeftButton);
  works &= Report(messages.Texts().size() == 1 && rows.size() == 2 && rows.back().completed,
                  "a new run");
  return works ? 0 : 1;
}
