#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "message_catcher.h"
#include "ui/canvas/canvas_image.h"
#include "ui/canvas/picture_box.h"

// The real main window, shown on the offscreen platform, with its message boxes answered.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = std::make_unique<MainWindow>();
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  }
  void TearDown() override {
    main_.reset();
    QApplication::processEvents();
  }

  Form1& Window() { return main_->Window(); }
  QtForm& Form() { return main_->WindowForm(); }
  CanvasImage& Canvas() { return Window().Picture2()->Canvas(); }

  // What the box shows on the screen, once the pending texts are pushed.
  QString Shown(Control box) {
    Form().Flush();
    return Window().TextBox(box)->text();
  }
  // Types text into a box as a user would: select all, then the keys.
  void Type(Control box, const QString& text) {
    QLineEdit* edit = Window().TextBox(box);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {
      QTest::keyClicks(edit, text);
    }
  }
  void Click(Control button) { QTest::mouseClick(Window().Button(button), Qt::LeftButton); }

  std::unique_ptr<MainWindow> main_;
  MessageCatcher messages_;
};
