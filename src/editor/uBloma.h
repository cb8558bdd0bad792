#pragma once
// The plan view: a focusable, custom-painted control that owns the plan
// document, its renderer and its file object, turns mouse and keyboard
// input into edits through the current tool, keeps the undo journal and
// the crash-recovery copy, and gives objects their pictures.

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/PlanInfo.h"
#include "common/Prompts.h"
#include "editor/DragBackup.h"
#include "editor/EcrivainSecours.h"
#include "editor/RepeintDrag.h"
#include "editor/UndoJournal.h"
#include "plan/uBlomaPlan.h"
#include "planfile/uBlomaFichier.h"
#include "render/uBlomaDraw.h"

class QPainter;

namespace ostralune {

enum TMode : uint8_t {
  modeSelection = 0,
  modeTracerMur = 1,
  modeAjouterOuverture = 2,
  modeAjouterObjet = 3,
  modeTelemetre = 4,
};

class TBloma;

// One tool: what a button down, a pointer move and a button up do while it
// is the current one. Pointer positions are in view pixels.
class TBlomaTool {
 public:
  virtual ~TBlomaTool() = default;
  virtual void Down(TBloma& editor, TPoint pointer) = 0;
  virtual void Move(TBloma& editor, TPoint pointer) = 0;
  virtual void Up(TBloma& editor, TPoint pointer) = 0;
};

// The crash-recovery copy of the plan being edited, in a data folder.
std::string RecoveryCopyPath(const std::string& dataFolder);

// A drag, from the button going down to its release: what it moves, fixed
// when the button goes down, and where things were then. Offsets are the
// element's position minus the pointer's, in view pixels.
struct TDrag {
  bool buttonDown = false;
  bool moved = false;  // the pointer moved since the button went down
  // The middle button drags the plan, whatever the tool.
  bool panning = false;
  // A corner, a wall, an opening along its wall or an object (with its
  // group); anything else pans.
  TSelKind target = selNone;
  int32_t index = 0;
  // The wall whose far end, the grabbed corner, is being traced; 0 when
  // the drag traces none.
  int32_t tracedWall = 0;
  TPoint downPos{};     // the pointer when the button went down
  TPoint downOrigin{};  // the view's origin then
  TPoint cornerGrab{};
  TPoint wallGrabA{};
  TPoint wallGrabB{};
  // The opening's distance from its wall's end A minus the pointer's, in
  // plan units along the wall.
  int32_t openingGrab = 0;
  TIndexList neighbours;            // corners next to the grabbed element
  std::vector<TPoint> objectGrabs;  // by object number
  // The plan as it was when the button went down, for Escape.
  TDragBackup before;

  void Grab(TSelKind kind, int32_t element) {
    target = kind;
    index = element;
  }
};

class TBloma : public QWidget {
 public:
  explicit TBloma(TPrompts& prompts, QWidget* parent = nullptr);
  ~TBloma() override;

  // The drag under way, or the last one; the tools fill and read it.
  TDrag& Drag() { return drag_; }
  const TDrag& Drag() const { return drag_; }

  // Raised when the selection may have changed.
  std::function<void()> OnSelectChange;
  // The wheel, for the main window's zoom: Shift and Ctrl held, delta,
  // pointer; the handler says whether it used it.
  std::function<bool(Qt::KeyboardModifiers, int, TPoint)> OnMouseWheel;

  TMode Mode = modeSelection;
  TBlomaPlan Plan;
  TBlomaDraw Draw{Plan};
  TBlomaFichier PlanFile{Plan};
  TPlanInfo PlanInfo;
  TUndoJournal Journal;

  // The "Login" setting: a plan created by someone else is never written
  // to the recovery copy.
  std::function<std::string()> SettingsLogin;
  // The online service, for the picture the user chose when the cache
  // lacks it: the address of a picture key, and the bytes at an address
  // (empty when none).
  std::function<std::string(const std::string& key)> PictureAddress;
  std::function<std::string(const std::string& address)> Download;
  // A picture the plan names but the cache lacks, to be fetched in the
  // background; PictureArrived is called once it is in the cache.
  std::function<void(const std::string& key)> OnPictureMissing;

  // Renders the whole plan into the off-screen image and shows it now.
  void Repaint();
  // During a drag, from its button-down to its release, when only what the
  // button took has moved and the selection may have changed: the same,
  // painting again only where the picture changed.
  void RepaintDrag();
  // The range finder's line goes with its tool.
  void SetTool(TMode mode);
  // A tool the user chose: a chain of walls under way ends first.
  void ChooseTool(TMode mode);
  void SetHint(const std::string& messageKey);
  void SetCursorShape(Qt::CursorShape shape);
  void SelectionChanged();

  void DeleteSelection();
  void ClearSelection();

  // Escape: a drag under way is cancelled, the plan as it was before it and
  // nothing journalled; otherwise a chain of walls ends, or a tool returns
  // to selection.
  void Escape();
  // Walls traced end to end: the first dragged as with M, then each click
  // adds one from the end of the last to the click.
  void StartChain();
  void EndChain();
  bool Chaining() const { return chaining_; }
  // Where the chain's next wall starts, once it has a wall.
  std::optional<TPoint> ChainEnd() const { return chainEnd_; }
  // A length typed while a new wall is traced, shown beside the pointer;
  // Enter ends the wall at that length. ReadLength reads it as the length
  // boxes do, in plan units (nothing when it is no length).
  const std::string& TypedLength() const { return typed_; }
  std::function<std::optional<int32_t>(const std::string& text)> ReadLength;

  // Records the plan as it is now and refreshes the recovery copy. Edits
  // that give the same non-empty merge key one after the other (a name
  // typed letter by letter) make one entry, the last state winning.
  void AddUndo(const std::string& label, const std::string& mergeKey = {});
  // Back to the entry before the last. The view stays as the user left it:
  // the same scale, and what the undone edit did not move stays where it is
  // on screen.
  void Undo();
  // What the last undo took back, again; the view stays likewise.
  void Redo();
  void ClearUndo();
  // Returns once the recovery copy on disk holds the last journalled state:
  // before the copy is read, moved or deleted.
  void WaitForRecoveryCopy();

  // The picture the user chose for an object: from the cache, or fetched
  // now; the object takes the key only with its picture.
  void AttachObjectPicture(int32_t object, const std::string& key);
  // The document's request for the picture of a key it holds (a plan read,
  // an object copied): the cached picture at once, else OnPictureMissing.
  // Never waits on the network.
  void PictureNeeded(int32_t object, const std::string& key);
  // The picture of a key reached the cache: every object of that key still
  // without a picture shows it. The plan's content is unchanged, so nothing
  // is journalled.
  void PictureArrived(const std::string& key);

  // The release's move of the plan to its origin, the view following.
  void Recentre();
  // The view's origin follows the pointer from where it was at button-down.
  void PanTo(TPoint pointer);

  // The release's clean-up: short and duplicate walls, shared corners,
  // openings within their walls, outlines and rooms.
  void CleanUp();

  // The live state of the Shift and Ctrl keys.
  static bool ShiftHeld();
  static bool CtrlHeld();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The editor's own keys reach it before the window's shortcuts.
  bool event(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  TBlomaTool& Tool() { return *tools_[Mode]; }
  // Runs an edit; a full table ends it with a message, the plan cleaned up
  // and consistent, and nothing journalled.
  void Guarded(const std::function<void()>& edit);
  void WriteRecoveryCopy(const std::string& planText);
  // The journal's state in the document; the view stays where the user put it.
  void RestoreSnapshot(const std::string& planText, TDecalage decalage);
  void BeginDrag(TPoint pointer);
  // The select tool's release; a chain goes on from the new wall's end.
  void Release(TPoint pointer);
  // A key typed into the length being typed; false when it is not one.
  bool TypeLength(QKeyEvent* event);
  void ApplyTypedLength();
  // Over the rendered plan: the chain's next wall and the typed length.
  void PaintTracingAids(QPainter& painter) const;
  void DeleteSelected(TSelKind kind, int32_t count, const char* question, const char* label,
                      const std::function<void(int32_t)>& remove);
  // Renders the whole plan into the off-screen image.
  void Render();

  TPrompts& prompts_;
  TDrag drag_;
  TPoint lastMouse_{};  // the pointer's last position over the view
  bool chaining_ = false;
  // The end of the chain's last wall, once there is one.
  std::optional<TPoint> chainEnd_;
  std::string typed_;
  std::string mergeKey_;
  TDecalage decalage_;
  std::array<std::unique_ptr<TBlomaTool>, 5> tools_;
  QImage buffer_;
  // Where the last pass into the image drew each element.
  TEtenduesPasse drawn_;
  std::optional<TRepeintDrag> dragRepaint_;
  // It finishes writing what is pending when the editor goes.
  TEcrivainSecours recoveryWriter_;
};

}  // namespace ostralune
