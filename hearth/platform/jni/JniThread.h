/// The calling thread's JNI environment, attaching the thread to the Java VM when it is not
/// attached yet (a thread the engine made itself). A thread attached here is detached again
/// when it ends; one the VM made (a Java thread) is left as it is. Any thread.
#pragma once

#include <jni.h>

namespace hearth {

/// Null only when the VM refuses to attach the thread (then the caller skips its JNI work).
/// `threadName` names the thread in the VM's thread list when it is attached here.
::JNIEnv* attachCurrentThread(::JavaVM* vm, const char* threadName = "crustwick-engine");

}  // namespace hearth
