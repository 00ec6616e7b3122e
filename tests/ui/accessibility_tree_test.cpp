// What a screen reader finds in each window of the program: the tree of accessible objects Qt
// gives the accessibility bus, read through QAccessible on the offscreen platform, in Russian and
// in English.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "program_windows.h"
#include "scoped_interface_language.h"
#include "window_fixture.h"

namespace {

// Where an object is in the tree, for the messages: the roles and object names down to it.
QString Place(QAccessibleInterface* object) {
  QStringList steps;
  for (QAccessibleInterface* at = object; at; at = at->parent()) {
    const QString name = at->object() ? at->object()->objectName() : QString();
    steps.prepend(QString::number(at->role(), 16) + (name.isEmpty() ? QString() : ":" + name));
    if (at->object() && at->object()->isWidgetType() &&
        static_cast<QWidget*>(at->object())->isWindow()) {
      break;
    }
  }
  return steps.join(" / ");
}

struct Tree {
  QStringList unnamed;      // focusable objects without a name, where they are
  QStringList undescribed;  // charts, tables and the canvas without a description
  int focusable = 0;
};

// A chart, a table or a picture tells in its description what a sighted user sees in it.
bool ShowsAPicture(QAccessibleInterface* object) {
  const QObject* o = object->object();
  if (!o) return false;
  return o->inherits("QChartView") || o->inherits("QTableView") ||
         o->objectName() == QLatin1String("Picture2") ||
         o->objectName() == QLatin1String("LargeView");
}

// What a screen reader stops at to read though it takes no focus: the progress of a study.
bool ReadWithoutFocus(QAccessibleInterface* object) {
  return object->role() == QAccessible::ProgressBar;
}

void Walk(QAccessibleInterface* object, Tree& tree) {
  if (!object || !object->isValid()) return;
  const QAccessible::State state = object->state();
  // A cell is named by its content, which may be empty; the table is named as a whole.
  if ((state.focusable && object->role() != QAccessible::Cell) || ReadWithoutFocus(object)) {
    ++tree.focusable;
    if (object->text(QAccessible::Name).trimmed().isEmpty()) tree.unnamed << Place(object);
  }
  if (ShowsAPicture(object) && object->text(QAccessible::Description).trimmed().isEmpty()) {
    tree.undescribed << Place(object);
  }
  if (object->role() == QAccessible::Table) return;  // its cells are the content's
  for (int i = 0; i < object->childCount(); ++i) Walk(object->child(i), tree);
}

Tree TreeOf(QWidget* window) {
  Tree tree;
  Walk(QAccessible::queryAccessibleInterface(window), tree);
  return tree;
}

// Every column of a table has its header's text on the bus, where the screen reader says it
// beside a cell.
QStringList HeaderlessColumns(QWidget* window) {
  QStringList missing;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->inherits("QTableView")) continue;
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(widget)->tableInterface();
    if (!table) {
      missing << widget->objectName() + " (no table)";
      continue;
    }
    for (int c = 0; c < table->columnCount(); ++c) {
      if (table->columnDescription(c).trimmed().isEmpty()) {
        missing << widget->objectName() + " column " + QString::number(c);
      }
    }
  }
  return missing;
}

class AccessibilityTree : public WindowTest,
                          public ::testing::WithParamInterface<InterfaceLanguage> {};

TEST_P(AccessibilityTree, EveryFocusableControlOfEveryWindowIsNamed) {
  main_.reset();
  const ScopedInterfaceLanguage language(GetParam());
  ASSERT_TRUE(language.Loaded());
  main_ = std::make_unique<MainWindow>();
  main_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  RunShortLesson(*main_);

  for (const ProgramWindow& entry : ProgramWindows()) {
    SCOPED_TRACE(entry.name);
    QWidget* window = entry.open(*main_);
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    EXPECT_TRUE(top->role() == QAccessible::Window || top->role() == QAccessible::Dialog)
        << "role 0x" << std::hex << top->role();
    EXPECT_FALSE(top->text(QAccessible::Name).trimmed().isEmpty());

    // A window with tabs is read on each of them.
    QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    const int pages = tabs.isEmpty() ? 1 : tabs.first()->count();
    for (int page = 0; page < pages; ++page) {
      if (!tabs.isEmpty()) tabs.first()->setCurrentIndex(page);
      QApplication::processEvents();
      const Tree tree = TreeOf(window);
      EXPECT_GT(tree.focusable, 0);
      EXPECT_TRUE(tree.unnamed.isEmpty()) << "page " << page << ":\n"
                                          << tree.unnamed.join("\n").toStdString();
      EXPECT_TRUE(tree.undescribed.isEmpty()) << tree.undescribed.join("\n").toStdString();
    }
    EXPECT_TRUE(HeaderlessColumns(window).isEmpty())
        << HeaderlessColumns(window).join("\n").toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibilityTree,
                         ::testing::Values(InterfaceLanguage::Russian, InterfaceLanguage::English),
                         [](const auto& info) {
                           return info.param == InterfaceLanguage::Russian ? "Russian" : "English";
                         });

}  // namespace
