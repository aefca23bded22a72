#include "platform/scene/scene.h"

#include "platform/display/element.h"

namespace velmora::platform {

Scene::Scene(Stage& stage) : view(stage.sceneLayer().group().hide()), timers(stage.loop()) {}

Scene::~Scene() {
  // Silently, because the listeners belong to the derived scene, which has gone already.
  if (view) view.element()->remove(Element::Farewell::Silent);
}

}  // namespace velmora::platform
