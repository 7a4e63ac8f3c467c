/*
 * Lets Java read the sum of two engine switches through JNI.
 */
#include <jni.h>

#include "game/shell/Switches.h"

extern "C" JNIEXPORT jint JNICALL Java_EntryPoints_switchesOn(JNIEnv*, jclass) {
    return lanehold::isHaveMusic + lanehold::isHaveEffect;
}
