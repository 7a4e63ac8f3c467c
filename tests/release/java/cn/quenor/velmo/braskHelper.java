package cn.quenor.velmo;

public class braskHelper {
    public static native void initMusicEnabled(boolean enabled);
}
