#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "box_texts.h"
#include "form.h"
#include "mirroring_canvas.h"

// The main window without a window: the start-up texts and selections of the control table, the
// radio-button groups of its frames, a recording canvas, and message boxes that are answered at
// once and remembered. It runs the handlers headless, for tests and for timing. Given a canvas to
// mirror, it also draws everything there.
class MemoryForm : public Form {
 public:
  explicit MemoryForm(bool recordDrawing = true, Canvas* alsoDrawOn = nullptr);

  const QString& Text(Control box) const override;
  void SetText(Control box, const QString& text) override;
  void SetNumber(Control box, double value) override;
  double Number(Control box) const override;
  void SetCaption(Control label, const QString& caption) override;
  bool IsSelected(Control option) const override;
  void Select(Control option) override;
  bool IsChecked(Control check) const override;
  void SetChecked(Control check, bool checked) override;
  RecordingCanvas& Picture2() override { return canvas_; }
  WindowValues& Values() override { return values_; }

  // Called after each selection from code, as a click's handlers would be.
  std::function<void(Control)> onSelect;
  // Called inside each yield, as if the user acted during the run; counts start at 1.
  std::function<void(long long yieldNumber)> onYield;

  // The message boxes shown, in order.
  const std::vector<QString>& Messages() const { return messages_; }
  long long YieldCount() const { return yields_; }
  long long SetTextCount() const { return setTexts_; }

 protected:
  void DisplayMessage(const QString& text) override;
  int ProcessWindowEvents() override;

 private:
  BoxTexts texts_;
  std::array<bool, kControlCount> on_{};
  std::array<std::optional<Control>, kControlCount> frameOf_{};
  std::array<bool, kControlCount> isOption_{};
  MirroringCanvas canvas_;
  WindowValues values_;
  std::vector<QString> messages_;
  long long yields_ = 0;
  long long setTexts_ = 0;
};
