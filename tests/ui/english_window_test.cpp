// The program in English: the windows' captions, hints, menus, messages, the journal and the
// comparison, all without a Russian word (the efficiency's symbol кпд aside, as in the formulas),
// every caption fitting its control in both languages, and numbers still in the locale's format.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>

#include "common/control_table.h"
#include "group_box_title.h"
#include "journal/samples_csv.h"
#include "scoped_interface_language.h"
#include "ui/main_form/help_text.h"
#include "ui/main_form/wrapping_radio_button.h"
#include "window_fixture.h"

namespace {

// A text with a Russian word in it. The efficiency's symbol (кпд, Mкпд, КПДmax) is a symbol of
// the formulas, which stay as they are in every language.
bool HasRussianWord(QString text) {
  text.remove(QRegularExpression(QStringLiteral("(?i)кпд")));
  return text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")));
}

// What a model shows: its headers and cells, with their tooltips.
void AddModelTexts(const QAbstractItemModel& model, QStringList& texts) {
  for (int c = 0; c < model.columnCount(); ++c) {
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
      texts << model.headerData(c, Qt::Horizontal, role).toString();
      for (int r = 0; r < model.rowCount(); ++r) texts << model.index(r, c).data(role).toString();
    }
  }
}

// Every text a person reads or hears from a window: captions, titles, box contents, tooltips,
// accessible names and descriptions, menu entries, tabs, charts and tables.
QStringList TextsOf(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  QList<const QWidget*> widgets{&window};
  for (const QWidget* w : window.findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    texts << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->statusTip();
    if (auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w)) texts << frame->title();
    if (auto* box = qobject_cast<const QLineEdit*>(w)) texts << box->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w)) texts << box->toPlainText();
    if (auto* box = qobject_cast<const QTextBrowser*>(w)) texts << box->toPlainText();
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    if (auto* choice = qobject_cast<const QComboBox*>(w)) {
      for (int i = 0; i < choice->count(); ++i) texts << choice->itemText(i);
    }
    if (auto* table = qobject_cast<const QTableView*>(w); table && table->model()) {
      AddModelTexts(*table->model(), texts);
    }
    if (auto* view = qobject_cast<const QChartView*>(w)) {
      const QChart* chart = view->chart();
      texts << chart->title();
      for (const QAbstractAxis* axis : chart->axes()) texts << axis->titleText();
      for (const QAbstractSeries* series : chart->series()) texts << series->name();
    }
  }
  for (const QAction* action : window.findChildren<QAction*>()) {
    texts << action->text() << action->toolTip() << action->statusTip();
  }
  return texts;
}

void ExpectNoRussianWord(const QWidget& window) {
  for (const QString& text : TextsOf(window)) {
    EXPECT_FALSE(HasRussianWord(text))
        << window.objectName().toStdString() << ": " << text.toStdString();
  }
}

// The captions of a window's shown controls fit them whole: a push button's text with its
// margins, a radio button's or check box's beside its indicator, a label's on its lines, a frame's
// title within the frame, a box's text within the box.
void ExpectCaptionsFit(const QWidget& window, const char* language) {
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->objectName().startsWith("qt_")) continue;
    const QFontMetrics fm(widget->font());
    const std::string name = std::string(language) + " " + window.objectName().toStdString() + " " +
                             widget->objectName().toStdString();
    if (auto* option = qobject_cast<const WrappingRadioButton*>(widget)) {
      const QRect room = option->CaptionRect();
      const QRect needed = fm.boundingRect(QRect(QPoint(0, 0), QSize(room.width(), 1000)),
                                           WrappingRadioButton::kCaptionFlags, option->text());
      EXPECT_LE(needed.width(), room.width()) << name;
      EXPECT_LE(needed.height(), room.height()) << name;
    } else if (auto* push = qobject_cast<const QPushButton*>(widget)) {
      if (push->text().isEmpty()) continue;
      const QString text = QString(push->text()).remove('&');
      EXPECT_LE(fm.horizontalAdvance(text) + 8, push->width()) << name << " " << text.toStdString();
      EXPECT_LE(fm.height() + 4, push->height()) << name;
    } else if (auto* button = qobject_cast<const QAbstractButton*>(widget);
               button && (qobject_cast<const QRadioButton*>(widget) ||
                          qobject_cast<const QCheckBox*>(widget))) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect room = button->style()->subElementRect(qobject_cast<const QRadioButton*>(button)
                                                             ? QStyle::SE_RadioButtonContents
                                                             : QStyle::SE_CheckBoxContents,
                                                         &option, button);
      EXPECT_LE(fm.horizontalAdvance(button->text()), room.width())
          << name << " " << button->text().toStdString();
      EXPECT_LE(fm.height(), button->height()) << name;
    } else if (auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
      const std::string text = label->text().toStdString();
      if (label->wordWrap()) {
        const QRect needed =
            fm.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), label->height()) << name << " " << text;
      } else {
        const QStringList lines = label->text().split('\n');
        for (const QString& line : lines) {
          EXPECT_LE(fm.horizontalAdvance(line), label->width()) << name << " " << text;
        }
        EXPECT_LE((lines.size() - 1) * fm.lineSpacing() + fm.height(), label->height())
            << name << " " << text;
      }
    } else if (auto* frame = qobject_cast<const QGroupBox*>(widget)) {
      const QRect title = GroupBoxTitleRect(*frame);
      EXPECT_LE(title.right(), frame->width() - 1) << name << " " << frame->title().toStdString();
    } else if (auto* box = qobject_cast<const QLineEdit*>(widget);
               box && !qobject_cast<const QSpinBox*>(widget->parentWidget())) {
      EXPECT_LE(fm.horizontalAdvance(box->text()) + 6, box->width()) << name;
      EXPECT_LE(fm.height() + 4, box->height()) << name;
    }
  }
}

// The real program in English, as started under LANGUAGE=en.
class EnglishWindow : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english_.Loaded()) << "the English translation is not built into the program";
    WindowTest::SetUp();
  }
  // The run started by the button, and the wait for its end.
  void Run(Control button) {
    Click(button);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Form().RunInProgress(); }, 60000));
  }
  // Every box's text, once the pending texts are pushed.
  QStringList BoxTexts() {
    QStringList texts;
    for (const ControlDefinition& row : Form1Controls()) {
      if (row.kind == ControlKind::TextBox) texts << row.name + '=' + Shown(*row.id);
    }
    return texts;
  }
  JournalWindow& OpenJournal() {
    main_->OpenJournal();
    JournalWindow* journal = main_->JournalView();
    EXPECT_NE(journal, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(journal));
    return *journal;
  }

  ScopedInterfaceLanguage english_{InterfaceLanguage::English};
};

TEST_F(EnglishWindow, TheMainWindowSpeaksEnglishAndKeepsItsFormulas) {
  struct Caption {
    const char* control;
    const char* caption;
  };
  const Caption captions[] = {
      {"Frame1", "acceleration of the rocket"},
      {"Option1", "with fuel"},
      {"Option2", "fuel-less"},
      {"Frame2", "given"},
      {"Option16", "V1, V2"},
      {"Command1", "Calculate"},
      {"Frame5", "Graphs against"},
      {"Check1", "+F(s) and V(s)"},
      {"Command9", "Plot the graphs"},
      {"Command3", "numerically by"},
      {"Option23", "Euler"},
      {"Command5", "Clear the picture"},
      {"Command6", "About"},
      {"Command4", "Exit"},
      {"Label71", "(V-Vn)/MV, cm"},
      // Formulas and symbols are the same in every language.
      {"Label17", "Er1=(m1-mg)*V1^2/2"},
      {"Label25", "кпд%=dEr/(P*t+Eg1)"},
      {"Option22", "a=mg1*Vgo*  cos(w*T)/m1"},
      {"Check2", "+k=Fs/Vsr"},
  };
  for (const Caption& c : captions) {
    const QWidget* control = Window().findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr) << c.control;
    QString text;
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) text = frame->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
    EXPECT_EQ(text, QString::fromUtf8(c.caption)) << c.control;
  }
  EXPECT_EQ(Window().TextBox(Control::Text1)->accessibleName(), "m1, kg");
  EXPECT_TRUE(Window().TextBox(Control::Text1)->toolTip().contains("The mass of the rocket"));
  QStringList menus;
  for (const QAction* menu : Window().findChild<QMenuBar*>()->actions()) menus << menu->text();
  EXPECT_EQ(menus.mid(0, 3).join(' '), "&File &View &Help");
  // The formula labels follow the options in English as in Russian.
  Window().Option(Control::Option12)->click();
  EXPECT_EQ(Window().Label(Control::Label25)->text(), "by Tsiolkovsky");
  Window().Option(Control::Option2)->click();
  EXPECT_EQ(Window().Label(Control::Label25)->text(), "no formula");
  EXPECT_EQ(Window().Label(Control::Label17)->text(), "Er1=m1*V1^2/2");
}

TEST_F(EnglishWindow, NoWindowShowsARussianWord) {
  ExpectNoRussianWord(Window());

  Click(Control::Command6);
  ASSERT_NE(main_->About(), nullptr);
  ExpectNoRussianWord(*main_->About());

  // A run of each kind, a message among them, then the journal with its rows and its help.
  Run(Control::Command1);
  Run(Control::Command10);
  Window().Option(Control::Option23)->click();
  Run(Control::Command3);
  Type(Control::Text1, "m1");
  Run(Control::Command9);
  ASSERT_EQ(messages_.Texts(), QStringList{"Enter the data correctly"});
  JournalWindow& journal = OpenJournal();
  for (int column = 0; column < JournalTableModel::ColumnCount; ++column) {
    journal.ShowColumn(column, true);
  }
  ExpectNoRussianWord(journal);
  journal.ShowHelp();
  ASSERT_NE(main_->Guide(), nullptr);
  ExpectNoRussianWord(*main_->Guide());

  // The comparison of methods after a short study, on both of its tabs.
  Type(Control::Text1, "1000");
  main_->Comparison().Open();
  ComparisonWindow* comparison = main_->Comparison().Window();
  ASSERT_NE(comparison, nullptr);
  comparison->Halvings()->setValue(2);
  QTest::mouseClick(comparison->CalculateButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !main_->Comparison().Runner().Running(); }, 120000));
  QApplication::processEvents();
  ExpectNoRussianWord(*comparison);
  main_->Comparison().ShowJournalRows({2});
  ExpectNoRussianWord(*comparison);
}

TEST_F(EnglishWindow, AMessageBoxSpeaksEnglish) {
  Type(Control::Text2, "fast");
  Click(Control::Command1);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  const MessageCatcher::Message& message = messages_.Messages().front();
  EXPECT_EQ(message.title, "Velmor1");
  EXPECT_EQ(message.text, "Enter the data correctly");
  EXPECT_EQ(message.buttonCount, 1);
  EXPECT_EQ(QString(message.buttonText).remove('&'), "OK");
}

// The journal's header and rows in English; the numbers as the locale writes them, a comma here.
TEST_F(EnglishWindow, TheJournalSpeaksEnglishAndItsNumbersFollowTheLocale) {
  Run(Control::Command3);
  const JournalTableModel& runs = main_->JournalModel();
  QStringList header;
  for (int column = 0; column < JournalTableModel::ColumnCount; ++column) {
    if (JournalTableModel::ShownByDefault(column)) {
      header << runs.headerData(column, Qt::Horizontal).toString();
    }
  }
  EXPECT_EQ(
      header.join(" | "),
      "No. | run | problem | method | step | ending | max |S − S exact|, m | max |V − V exact|, "
      "m/s | order p");
  const auto cell = [&](JournalTableModel::Column column) {
    return runs.index(0, column).data().toString();
  };
  EXPECT_EQ(cell(JournalTableModel::Button), "numerically by");
  EXPECT_EQ(cell(JournalTableModel::Method), "Runge-Kutta");
  EXPECT_EQ(cell(JournalTableModel::Step), "0,1");
  EXPECT_EQ(cell(JournalTableModel::Ending), "done");
  EXPECT_TRUE(cell(JournalTableModel::FinalValues).startsWith("T, s = 2000; S, m = "))
      << cell(JournalTableModel::FinalValues).toStdString();

  // The samples' CSV: headers in English, the numbers under the locale's rules.
  const QString csv = QString::fromUtf8(SamplesCsv(runs.Source().Rows().front(), QLocale()));
  const QStringList lines = csv.split("\r\n");
  ASSERT_GT(lines.size(), 2);
  EXPECT_EQ(lines[0], "step number;T (s);S (m);V (m/s);F (N)");
  EXPECT_TRUE(lines[1].contains(QRegularExpression("^\\d+;0,1;"))) << lines[1].toStdString();
}

TEST_F(EnglishWindow, TheHelpQuotesTheEnglishCaptionsExactly) {
  QSet<QString> captions;
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind != ControlKind::TextBox) captions.insert(row.text);
  }
  const QString help = BuildHelpText();
  EXPECT_TRUE(help.endsWith("The developers of Velmor1"));
  const QRegularExpression quoted(QStringLiteral("«([^«»]*)»"));
  int cited = 0;
  for (const QRegularExpressionMatch& m : quoted.globalMatch(help)) {
    EXPECT_TRUE(captions.contains(m.captured(1))) << m.captured(1).toStdString();
    ++cited;
  }
  EXPECT_GT(cited, 30);
}

TEST_F(EnglishWindow, QtsOwnTextsAreEnglish) {
  const std::unique_ptr<QMenu> menu(Window().TextBox(Control::Text1)->createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries << action->text().remove('&').section('\t', 0, 0);
  }
  EXPECT_TRUE(entries.contains("Copy")) << entries.join(", ").toStdString();
  EXPECT_TRUE(entries.contains("Select All")) << entries.join(", ").toStdString();
}

// A window made after the language changed speaks the new one, though the program made its
// table of controls before, in the other.
TEST(InterfaceLanguages, AWindowMadeAfterTheLanguageChangedSpeaksIt) {
  const auto exitCaption = [] {
    MainWindow main;
    return main.Window().Button(Control::Command4)->text();
  };
  EXPECT_EQ(exitCaption(), QStringLiteral("Выход"));
  {
    const ScopedInterfaceLanguage english(InterfaceLanguage::English);
    ASSERT_TRUE(english.Loaded());
    EXPECT_FALSE(HasRussianWord(exitCaption())) << exitCaption().toStdString();
  }
  EXPECT_EQ(exitCaption(), QStringLiteral("Выход"));
}

// The same clicks show the same numbers in either language.
TEST(InterfaceLanguages, ShowTheSameNumbers) {
  QStringList shown[2];
  const InterfaceLanguage languages[] = {InterfaceLanguage::Russian, InterfaceLanguage::English};
  for (int i = 0; i < 2; ++i) {
    const ScopedInterfaceLanguage language(languages[i]);
    MessageCatcher messages;
    MainWindow main;
    main.Show();
    QtForm& form = main.WindowForm();
    for (Control button : {Control::Command1, Control::Command10, Control::Command18}) {
      QTest::mouseClick(main.Window().Button(button), Qt::LeftButton);
      ASSERT_TRUE(QTest::qWaitFor([&] { return !form.RunInProgress(); }, 60000));
    }
    form.Flush();
    for (const ControlDefinition& row : Form1Controls()) {
      if (row.kind == ControlKind::TextBox && !row.output) {
        shown[i] << row.name + '=' + main.Window().TextBox(*row.id)->text();
      }
    }
    for (Control box : {Control::Text10, Control::Text16, Control::Text32, Control::Text33}) {
      shown[i] << main.Window().TextBox(box)->text();
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
  }
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_TRUE(shown[1].contains("Text6=0,5"));
}

// Every caption of the windows of fixed size, and of the others at the size they open at, fits
// its control in Russian and in English.
TEST(InterfaceLanguages, EveryCaptionFitsInBothLanguages) {
  const struct {
    InterfaceLanguage language;
    const char* name;
  } languages[] = {{InterfaceLanguage::Russian, "Russian"},
                   {InterfaceLanguage::English, "English"}};
  for (const auto& l : languages) {
    const ScopedInterfaceLanguage language(l.language);
    MessageCatcher messages;
    MainWindow main;
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.Window()));
    // At start, when every box shows its whole text; a result too long for its box is shortened
    // by the box itself.
    ExpectCaptionsFit(main.Window(), l.name);
    // A run, for a journal with a row.
    QTest::mouseClick(main.Window().Button(Control::Command3), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.WindowForm().RunInProgress(); }, 60000));

    QTest::mouseClick(main.Window().Button(Control::Command6), Qt::LeftButton);
    ASSERT_NE(main.About(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.About()));
    ExpectCaptionsFit(*main.About(), l.name);

    main.OpenJournal();
    ASSERT_NE(main.JournalView(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.JournalView()));
    ExpectCaptionsFit(*main.JournalView(), l.name);

    main.Comparison().Open();
    ComparisonWindow* comparison = main.Comparison().Window();
    ASSERT_NE(comparison, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(comparison));
    for (int tab = 0; tab < comparison->Tabs()->count(); ++tab) {
      comparison->Tabs()->setCurrentIndex(tab);
      QApplication::processEvents();
      ExpectCaptionsFit(*comparison, l.name);
    }

    main.OpenGuide(QString::fromLatin1(guide_sections::kStart));
    ASSERT_NE(main.Guide(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.Guide()));
    ExpectCaptionsFit(*main.Guide(), l.name);
  }
}

}  // namespace
