import java.util.List;
import java.util.function.Consumer;

/** Loads the game as a phone's activity does, and sets the sound switches from both packages. */
public class EntryPoints {
    /** How many of the two switches are on. */
    private static native int switchesOn();

    public static void main(String[] libraries) {
        for (String library : libraries) System.load(library);

        List<Consumer<Boolean>> entryPoints =
            List.of(com.quenor.zq.braskHelper::initMusicEnabled, cn.quenor.velmo.braskHelper::initMusicEnabled);
        for (Consumer<Boolean> initMusicEnabled : entryPoints) {
            for (boolean enabled : new boolean[] {false, true}) {
                initMusicEnabled.accept(enabled);
                if (switchesOn() != (enabled ? 2 : 0)) throw new AssertionError("the switches did not follow " + enabled);
            }
        }
    }
}
