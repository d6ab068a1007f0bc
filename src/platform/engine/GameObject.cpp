/*
 * Builds the scene tree out of owning links downwards and plain pointers upwards: a parent holds
 * its children and components by unique_ptr, and a child only points back. The scene pointer is
 * kept on roots alone, so finding the scene, like working out activity, destruction, path,
 * position and scale, climbs the parent chain at the time of asking and nothing is cached that a
 * move could make stale. Attachments and changes of effective activity are passed on to Engine
 * after the tree has been updated.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then our own components, so a component never outlives its object.
  children_.clear();
  components_.clear();
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

// Compares the effective state before and after the flag changes. Under an inactive parent both
// are false, so the flag is stored but the engine hears nothing.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool before = ActiveInHierarchy();
  activeSelf_ = active;
  const bool after = ActiveInHierarchy();
  if (before != after && Engine::IsLive(this)) Engine::OnActivationChanged(this, after);
}

bool GameObject::IsDestroyed() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->destroyPending_) return true;
  return false;
}

bool GameObject::ClipsChildren() const {
  if (!Rect()) return false;
  for (const auto& c : components_)
    if (c->Enabled() && c->ClipsChildren()) return true;
  return false;
}

// Gives nullptr when the topmost object has not been put in a scene.
Scene* GameObject::OwnerScene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

GameObject* GameObject::Child(std::size_t index) const {
  if (index >= children_.size())
    throw std::out_of_range("GameObject '" + Path() + "' has no child at index " + std::to_string(index) + " (it has " +
                            std::to_string(children_.size()) + ")");
  return children_[index].get();
}

GameObject* GameObject::ChildOrNull(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

// Walks one path segment per round: "a/b" looks for "a" among the children, then "b" among the
// children of that "a". With duplicate names the first sibling wins, and the search does not go
// back to try a later one if the rest of the path fails below it.
GameObject* GameObject::Find(const std::string& nameOrPath) const {
  const GameObject* current = this;
  std::size_t start = 0;
  while (current) {
    const std::size_t slash = nameOrPath.find('/', start);
    const std::string segment = nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    GameObject* next = nullptr;
    for (auto& c : current->children_)
      if (c->name_ == segment) {
        next = c.get();
        break;
      }
    if (!next || slash == std::string::npos) return next;
    current = next;
    start = slash + 1;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

GameObject* GameObject::CreateChild(const std::string& name) { return AddChild(std::make_unique<GameObject>(name)); }

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  // OwnerScene reads this pointer on the topmost object only, so a former root must not keep its
  // own once it has a parent.
  raw->scene_ = nullptr;
  children_.push_back(std::move(child));
  Engine::OnObjectAttached(raw);
  return raw;
}

// Moves the owning pointer from the old holder to the new one, appending at the end of the new
// child list. The local position is left as it is, so the place on the canvas changes with the new
// parent's position and scale.
void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  std::unique_ptr<GameObject> self;
  // Read while the parent link still stands: once parent_ is null the climb would stop at this
  // object, whose own scene_ is unset if it was a child.
  Scene* scene = OwnerScene();
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else if (scene) {
    self = scene->DetachRoot(this);
  }
  // An object with neither parent nor scene is held by someone outside the tree, so there is no
  // owning pointer to move; AddChild is the way in for it.
  if (!self) return;
  if (parent) {
    self->parent_ = parent;
    self->scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else if (scene) {
    self->parent_ = nullptr;
    scene->AddRoot(std::move(self));
  }
}

// A root reports 0 whatever its place among the scene's roots.
std::size_t GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, std::type_index type) {
  Component* raw = c.get();
  raw->object_ = this;
  // Registry::Create has already set the name on components it made; this fills it in for those
  // built directly, and it stays empty for an unregistered type.
  if (raw->typeName_.empty()) raw->typeName_ = Registry::Get().NameOf(type);
  if (auto* r = dynamic_cast<RectTransform*>(raw)) rect_ = r;
  components_.push_back(std::move(c));
  Engine::OnObjectAttached(this);
  return raw;
}

Component* GameObject::GetComponentByType(const std::string& typeName) const {
  for (auto& c : components_)
    if (c->TypeName() == typeName) return c.get();
  return nullptr;
}

// Scales the local offset by the parent's accumulated scale and adds the parent's position: a
// parent at (100, 50) with scale 2 puts a local (10, 5) at (120, 60). Depth is not accumulated; z
// is this object's own.
Vector3 GameObject::WorldPosition() const {
  Vector2 local;
  if (rect_) {
    local = rect_->LocalPivotPosition();
  } else {
    local = {localPosition_.x, localPosition_.y};
  }
  if (!parent_) return {local.x, local.y, localPosition_.z};
  const Vector3 po = parent_->WorldPosition();
  const Vector2 ps = parent_->WorldScale();
  return {po.x + ps.x * local.x, po.y + ps.y * local.y, localPosition_.z};
}

void GameObject::SetWorldPosition(Vector3 p) {
  Vector2 local{p.x, p.y};
  if (parent_) {
    const Vector3 po = parent_->WorldPosition();
    const Vector2 ps = parent_->WorldScale();
    // Inverts the sum in WorldPosition. On an axis whose scale is 0 no local value could reach the
    // target, so 0 is used instead of dividing by it.
    local = {ps.x != 0 ? (p.x - po.x) / ps.x : 0, ps.y != 0 ? (p.y - po.y) / ps.y : 0};
  }
  if (rect_) {
    // For a rect localPosition_ holds the anchored offset, not the pivot's place, so the move is
    // applied as a difference. With the pivot at 30, the target at 50 and an anchored x of 10, the
    // new x is 30, or -10 when mirrored.
    const Vector2 pivotNow = rect_->LocalPivotPosition();
    const Vector2 anchored = rect_->AnchoredPosition();
    // A mirrored rect's design offset runs the other way across the screen.
    const float dx = (local.x - pivotNow.x) * (rect_->Mirrored() ? -1.0f : 1.0f);
    localPosition_ = {anchored.x + dx, anchored.y + (local.y - pivotNow.y), p.z};
  } else {
    localPosition_ = {local.x, local.y, p.z};
  }
}

Vector2 GameObject::WorldScale() const {
  Vector2 s{1, 1};
  for (const GameObject* o = this; o; o = o->parent_) {
    s.x *= o->localScale_.x;
    s.y *= o->localScale_.y;
    // A rect drawn mirrored in a right-to-left layout mirrors itself and all under it.
    if (o->rect_ && o->rect_->Flipped()) s.x = -s.x;
  }
  return s;
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const Component* component, bool shown) {
  if (component) SetShown(component->Object(), shown);
}

}  // namespace platform
