#pragma once
// The editor's tools, one per mode.

#include <memory>

#include "editor/uBloma.h"

namespace ostralune {

std::unique_ptr<TBlomaTool> MakeSelectTool();
std::unique_ptr<TBlomaTool> MakeTraceTool();
std::unique_ptr<TBlomaTool> MakeOpeningTool();
std::unique_ptr<TBlomaTool> MakeObjectTool();
std::unique_ptr<TBlomaTool> MakeRangeFinderTool();

// The plan point under a view pixel.
inline TPoint PlanPoint(const TBlomaPlan& plan, TPoint pixel) { return {plan.PlanX(pixel.x), plan.PlanY(pixel.y)}; }

}  // namespace ostralune
