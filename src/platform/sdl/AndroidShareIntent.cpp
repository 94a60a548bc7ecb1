/*
 * Builds a share intent through JNI and starts it from the activity, as one straight run of calls.
 * JavaFrame carries the failure state between them, so `send` asks only once, at the end, whether
 * the whole chain worked.
 */
#include "platform/sdl/AndroidShareIntent.hpp"

#ifdef __ANDROID__
#include <SDL_system.h>
#include <jni.h>

namespace zapt {

namespace {
// One share's worth of JNI. Local references go with the frame. Java must not be called with an
// exception pending, so the first failure clears it and turns every later step into nothing.
class JavaFrame {
 public:
  // Asks for room for 16 local references; the pop in the destructor releases those made since,
  // including the temporaries `send` never names.
  explicit JavaFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(16); }
  // A copy would pop the same frame twice.
  JavaFrame(const JavaFrame&) = delete;
  JavaFrame& operator=(const JavaFrame&) = delete;
  ~JavaFrame() { env_->PopLocalFrame(nullptr); }

  bool failed() const { return failed_; }

  jclass findClass(const char* name) { return checked(failed_ ? nullptr : env_->FindClass(name)); }
  jmethodID method(jclass owner, const char* name, const char* signature) {
    return checked(failed_ ? nullptr : env_->GetMethodID(owner, name, signature));
  }
  jmethodID staticMethod(jclass owner, const char* name, const char* signature) {
    return checked(failed_ ? nullptr : env_->GetStaticMethodID(owner, name, signature));
  }
  jobject staticString(jclass owner, const char* name) {
    if (failed_) return nullptr;
    jfieldID field = checked(env_->GetStaticFieldID(owner, name, "Ljava/lang/String;"));
    // Checked again because the field lookup may just have failed, and a null field ID must not
    // reach JNI.
    return failed_ ? nullptr : checked(env_->GetStaticObjectField(owner, field));
  }
  jstring string(const std::string& text) {
    return checked(failed_ ? nullptr : env_->NewStringUTF(text.c_str()));
  }
  jobject create(jclass type) {
    // The lookup can fail too, so `failed_` is read after it, not before.
    jmethodID constructor = method(type, "<init>", "()V");
    return checked(failed_ ? nullptr : env_->NewObject(type, constructor));
  }
  template <class... Args>
  jobject call(jobject target, jmethodID method, Args... args) {
    return checked(failed_ ? nullptr : env_->CallObjectMethod(target, method, args...));
  }
  template <class... Args>
  jobject callStatic(jclass type, jmethodID method, Args... args) {
    return checked(failed_ ? nullptr : env_->CallStaticObjectMethod(type, method, args...));
  }
  void callVoid(jobject target, jmethodID method, jobject argument) {
    if (failed_) return;
    env_->CallVoidMethod(target, method, argument);
    // A void call has no result to test, so the non-null target stands in for one and only an
    // exception counts as failure.
    checked(target);
  }
  jclass classOf(jobject object) { return checked(failed_ ? nullptr : env_->GetObjectClass(object)); }

 private:
  // A null result counts as failure even with no exception, so this suits only calls that must
  // return something. The exception is cleared before any further JNI call is made.
  template <class T>
  T checked(T result) {
    if (env_->ExceptionCheck()) {
      env_->ExceptionClear();
      failed_ = true;
    }
    if (!result) failed_ = true;
    return failed_ ? nullptr : result;
  }

  JNIEnv* env_;
  bool failed_ = false;
};

// JNI finds a method by its exact signature, return type included. These methods return an Intent,
// which gives `checked` a non-null result on success.
const char* const STRING_SETTER = "(Ljava/lang/String;)Landroid/content/Intent;";
const char* const PUT_EXTRA = "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;";
const char* const CREATE_CHOOSER =
    "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;";
}  // namespace

bool AndroidShareIntent::send(const std::string& text, const std::string& title) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) return false;
  JavaFrame java(env);
  // Fetched after the frame is pushed, so that this local reference is released with the rest.
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!activity) return false;
  jclass intentType = java.findClass("android/content/Intent");
  jobject intent = java.create(intentType);
  java.call(intent, java.method(intentType, "setAction", STRING_SETTER),
            java.staticString(intentType, "ACTION_SEND"));
  java.call(intent, java.method(intentType, "setType", STRING_SETTER), java.string("text/plain"));
  java.call(intent, java.method(intentType, "putExtra", PUT_EXTRA),
            java.staticString(intentType, "EXTRA_TEXT"), java.string(text));
  jobject chooser = java.callStatic(
      intentType, java.staticMethod(intentType, "createChooser", CREATE_CHOOSER), intent, java.string(title));
  java.callVoid(activity, java.method(java.classOf(activity), "startActivity", "(Landroid/content/Intent;)V"),
                chooser);
  // True means that startActivity returned without an exception, not that the user shared
  // anything.
  return !java.failed();
}

}  // namespace zapt
#endif
