/*
 * Forward declarations that let UI headers name each other's types in pointers and references
 * without circular includes.
 */
#pragma once

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class EventSystem;
class Graphic;
class Image;
class InputField;
class RectTransform;
class Scrollbar;
class ScrollRect;
class Selectable;
class Text;
class Toggle;
class ToggleGroup;
struct PointerEventData;

}  // namespace engine
