#pragma once
// The plan image through the program's renderer: the one part of the tool
// that needs Qt's GUI classes, kept behind a Qt-free interface so that the
// other commands start without them.

#include <memory>
#include <string>

#include "OpenedPlan.h"

class QGuiApplication;

namespace ostralune::cli {

// The GUI application fonts and images need, on the offscreen platform
// unless QT_QPA_PLATFORM names another: no display is needed.
class GuiSession {
 public:
  GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;
  ~GuiSession();

 private:
  std::unique_ptr<QGuiApplication> app_;
};

// Pictures of objects from the user's picture cache, when their files are
// there.
OpenedPlan::PictureLoader CachedPictures();

// The plan image as PNG bytes, as the renderer makes it. Throws what
// MakeImage throws (a plan without corners, an image too large).
std::string PlanImage(TBlomaPlan& plan, int scale, bool withFooter);

// The plan at 1:K as a one-page PDF on that paper (K of 0: the largest scale
// that fits), titled with `title` and today's date. Throws, in French, when
// it does not fit.
std::string PlanPdfDocument(TBlomaPlan& plan, int k, const std::string& paper, bool landscape,
                            const std::string& title);

// The plan at 1:K as an SVG document.
std::string PlanSvgDocument(TBlomaPlan& plan, int k, const std::string& title);

}  // namespace ostralune::cli
