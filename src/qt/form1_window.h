#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "window/form1.h"
#include "window/form1_design.h"
#include "window/window_view.h"

namespace ortan {

class TAboutBox;

// Shows a box modally and tells how it was left.
using BoxShower = std::function<BoxAnswer(const Box&)>;

// The checker window in Qt: it builds the panels and controls of the window's design
// (window/form1_design.h), implements the view calls on them and forwards their events to the
// TForm1 handlers the design names. Each widget's objectName is its design name ("Edit1",
// "Button2", "Panel3", ...).
class Form1Window : public QWidget, public WindowView {
  Q_OBJECT

 public:
  // Builds the controls and runs FormCreate. `showBox` shows the window's boxes; empty, the Qt
  // message boxes. `access`: the way to the register.
  Form1Window(BoxShower showBox, std::unique_ptr<RegisterAccess> access, QWidget* parent = nullptr);
  ~Form1Window() override;

  TForm1& form() { return form_; }
  // The about box shown by the about button, made the first time it is asked for: most runs
  // never show it, and the window starts sooner without it.
  TAboutBox* aboutBox();

  std::string Text(Control control) const override;
  void SetText(Control control, std::string_view text) override;
  void SetEnabled(Control control, bool enabled) override;
  void SetReadOnly(Control control, bool readOnly) override;
  BoxAnswer ShowBox(const Box& box) override;
  void ShowAbout() override;
  void Terminate() override;

  // The widget of a control of the design.
  QWidget* Widget(Control control) const;
  // The widget of that design name, control or panel; null for an unknown name.
  QWidget* Find(std::string_view name) const;
  template <class W>
  W* Find(std::string_view name) const {
    return qobject_cast<W*>(Find(name));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectHandlers();
  void LayOutPanels();
  QWidget* ParentWidget(Parent parent) const;

  BoxShower showBox_;
  // By index in the design's tables.
  std::array<QWidget*, kForm1Panels.size()> panels_{};
  std::array<QWidget*, kForm1Controls.size()> controls_{};
  TAboutBox* aboutBox_ = nullptr;
  TForm1 form_;
};

}  // namespace ortan
