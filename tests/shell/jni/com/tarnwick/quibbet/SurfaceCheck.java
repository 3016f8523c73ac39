package com.tarnwick.quibbet;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

/**
 * The app's GL view made anew, and resized, while the module lives on, as a phone does on a change of dark
 * mode, language or display size, a fold, or when the system reclaims the activity. The probe makes each new
 * context through EGL as the view would; the check then makes the calls of a {@code GLSurfaceView.Renderer}
 * ({@code surfaceCreated}, then {@code launch} with the surface's size) and reads back what was drawn.
 *
 * Arguments: the folder of the built assets; then "--error-before-launch" to launch the module first in a
 * context where the app's own GL call left an error unread, and otherwise without a context.
 */
public final class SurfaceCheck {
    private static final List<String> failures = new ArrayList<>();
    private static int checks = 0;

    private static final int W = 320, H = 568;          // half the design size
    private static final int TALL_W = 720, TALL_H = 1600; // a phone of another shape
    private static final float BACK_X = 50, BACK_Y = 1083; // the how-to-play page's back button, design units
    // Points of the how-to-play page of game 33 (design units, y up) in areas of one colour that differ from
    // the clear colour: the page's corners below and beside its bar, and the selected answer.
    private static final float[][] SAMPLES = {{5, 5}, {635, 5}, {10, 1000}, {630, 1000}, {180, 496}};

    private static void check(boolean ok, String what) {
        ++checks;
        if (!ok) {
            failures.add(what);
            System.out.println("FAILED: " + what);
        }
    }

    public static void main(String[] args) throws IOException {
        Path data = Files.createTempDirectory("quibbet-surface");
        try {
            run(args[0], data, args.length > 1 && args[1].equals("--error-before-launch"));
        } finally {
            try (Stream<Path> files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        System.out.println((checks - failures.size()) + " passed, " + failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    // One drawing without a step, read back; the GL must have raised no error on the way. With
    // QB_SCREENSHOT_DIR set, each frame is also saved there to be looked at.
    private static byte[] frame(int width, int height, String when) throws IOException {
        NativeGlue.steps(0);
        int error = Probe.glError();
        check(error == 0, "no GL error " + when + ": " + error);
        byte[] px = Probe.pixels(width, height);
        String dir = System.getenv("QB_SCREENSHOT_DIR");
        if (dir != null) {
            BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    int[] c = pixel(px, width, x, y);
                    image.setRGB(x, height - 1 - y, c[0] << 16 | c[1] << 8 | c[2]);
                }
            ImageIO.write(image, "png", new File(dir, "surface " + when + ".png"));
        }
        return px;
    }

    // The pixel at (x, y) from the bottom left, as RGB.
    private static int[] pixel(byte[] px, int width, int x, int y) {
        int i = (y * width + x) * 4;
        return new int[] {px[i] & 0xff, px[i + 1] & 0xff, px[i + 2] & 0xff};
    }

    // The pixel under a design point on a surface of this size, mapped by exact fit.
    private static int[] sample(byte[] px, int width, int height, float[] point) {
        return pixel(px, width, (int) (point[0] / 640 * width), (int) (point[1] / 1136 * height));
    }

    private static int differing(byte[] a, byte[] b) {
        int n = Math.abs(a.length - b.length);
        for (int i = 0; i < Math.min(a.length, b.length); ++i)
            if (a[i] != b[i])
                ++n;
        return n;
    }

    // Something is drawn: not every pixel is the same.
    private static boolean drawn(byte[] px) {
        for (int i = 4; i < px.length; ++i)
            if (px[i] != px[i % 4])
                return true;
        return false;
    }

    // A touch at a point of the design space (y up), on a view of this size, mapped by exact fit.
    private static void tap(float x, float y, int width, int height) {
        float px = x / 640 * width, py = (1136 - y) / 1136 * height;
        NativeGlue.touch(NativeGlue.TOUCH_DOWN, px, py);
        NativeGlue.step();
        NativeGlue.touch(NativeGlue.TOUCH_UP, px, py);
    }

    // What a GLSurfaceView.Renderer does with a new context: onSurfaceCreated, then onSurfaceChanged.
    private static void newSurface(int width, int height) {
        check(Probe.newContext(width, height, 2), "a GL ES 2 context of " + width + " x " + height + " (EGL and Mesa)");
        NativeGlue.surfaceCreated();
        NativeGlue.launch(width, height);
    }

    // The warnings printed while the call runs.
    private static String warnings(Runnable call) {
        String warned;
        Probe.captureWarnings();
        try {
            call.run();
        } finally {
            warned = Probe.capturedWarnings();
        }
        return warned;
    }

    // The warning line, when exactly one was printed; null otherwise.
    private static String onlyWarning(String warnings) {
        String found = null;
        for (String line : warnings.split("\\n"))
            if (line.startsWith("quibbet: ")) {
                if (found != null)
                    return null;
                found = line;
            }
        return found;
    }

    private static void run(String assets, Path data, boolean errorBeforeLaunch) throws IOException {
        StandInActivity a = new StandInActivity();
        a.answers.put("getSectionID", "0");
        NativeGlue.attach(a, assets, data.toString());

        // Before the first launch a new context and a surface of no size change nothing.
        NativeGlue.surfaceCreated();
        NativeGlue.launch(0, H);
        NativeGlue.launch(W, -1);
        check(a.calls.isEmpty(), "a surface of no size does not launch the module: " + a.calls);

        if (errorBeforeLaunch) {
            // The app's own GL call left an error unread: the module is launched and draws all the same.
            check(Probe.newContext(W, H, 2), "a GL ES 2 context (EGL and Mesa)");
            Probe.leaveGlError();
            String warned = warnings(() -> NativeGlue.launch(W, H));
            check(!warned.contains("nothing is drawn"), "a renderer is made over an error left pending: " + warned);
            check(a.calls.contains("initialize()"), "the module is launched over an error left pending: " + a.calls);
        } else {
            // Launched with no context current, the module runs, saying that it draws nothing until a context
            // comes; then it draws.
            String warned = warnings(() -> NativeGlue.launch(W, H));
            check("quibbet: launch: no GL context is current; nothing is drawn until surfaceCreated finds one"
                    .equals(onlyWarning(warned)), "one line says that nothing is drawn without a context: " + warned);
            NativeGlue.steps(2);
            check(a.calls.contains("initialize()"), "the module is launched without a context: " + a.calls);
            check(Probe.newContext(W, H, 2), "a GL ES 2 context (EGL and Mesa)");
            NativeGlue.surfaceCreated();
        }

        a.showHowtoPlay = true;
        NativeCalls.startGame(33, 9, "Analogy", false);
        NativeGlue.steps(90);
        byte[] page = frame(W, H, "drawing the page");
        check(drawn(page), "the how-to-play page is drawn once a context is current");
        for (float[] p : SAMPLES) {
            int[] c = sample(page, W, H, p);
            check(c[0] + c[1] + c[2] > 0, "the page is drawn at (" + p[0] + ", " + p[1] + ")");
        }

        // The activity made anew, with a new context of the same size: the same picture.
        NativeGlue.detach();
        a = new StandInActivity();
        a.showHowtoPlay = true;
        NativeGlue.attach(a, assets, data.toString());
        newSurface(W, H);
        byte[] again = frame(W, H, "in a new context");
        check(differing(page, again) == 0,
            "a new context shows the same pixels: " + differing(page, again) + " of " + page.length + " differ");

        // A frame stepped on a new context before the module hears of it leaves errors there (the old
        // renderer's names mean nothing in it), and the app's own GL call leaves one more: the same picture.
        check(Probe.newContext(W, H, 2), "a GL ES 2 context (EGL and Mesa)");
        NativeGlue.steps(0);
        Probe.leaveGlError();
        String warned = warnings(() -> {
            NativeGlue.surfaceCreated();
            NativeGlue.launch(W, H);
        });
        check(!warned.contains("nothing is drawn"), "a renderer is made over errors left pending: " + warned);
        byte[] pending = frame(W, H, "after errors left pending");
        check(differing(page, pending) == 0, "errors left pending in a new context change no pixel: "
                + differing(page, pending) + " of " + page.length + " differ");

        // A new context of another size: the page fills it, and touches follow it.
        newSurface(TALL_W, TALL_H);
        NativeGlue.launch(0, TALL_H); // ignored, as is every size of 0 or less
        NativeGlue.launch(TALL_W, -5);
        check(Probe.frameSize().equals(TALL_W + " x " + TALL_H),
            "the frames are laid out for the taller surface: " + Probe.frameSize());
        byte[] tall = frame(TALL_W, TALL_H, "on a taller surface");
        for (float[] p : SAMPLES) {
            int[] want = sample(page, W, H, p);
            int[] got = sample(tall, TALL_W, TALL_H, p);
            boolean near = true;
            for (int k = 0; k < 3; ++k)
                near &= Math.abs(want[k] - got[k]) <= 8;
            check(near, "the page is stretched over the taller surface at (" + p[0] + ", " + p[1] + "): "
                    + got[0] + "," + got[1] + "," + got[2] + " where the first surface had "
                    + want[0] + "," + want[1] + "," + want[2]);
        }
        a.calls.clear();
        tap(BACK_X, BACK_Y, TALL_W, TALL_H);
        NativeGlue.steps(120);
        check(a.calls.contains("goBack()"), "a tap on the back button of the taller surface goes back: " + a.calls);

        // Under a running game: the game goes on where it was, drawn in the new context.
        a.showHowtoPlay = false;
        NativeCalls.startGame(33, 9, "Analogy", false);
        for (int i = 0; i < 20 && Probe.gameState() != 1; ++i)
            NativeGlue.steps(30);
        NativeGlue.steps(60);
        check(Probe.gameState() == 1, "the game is playing");
        // The surface shrinks within its context (multi-window), then comes back in a new one.
        NativeGlue.launch(W, H);
        check(Probe.frameSize().equals(W + " x " + H), "the frames follow the smaller surface: " + Probe.frameSize());
        byte[] before = frame(W, H, "under a running game, resized");
        check(drawn(before), "the game is drawn on the resized surface");
        String screen = Probe.look();
        newSurface(W, H);
        byte[] game = frame(W, H, "under a running game");
        check(differing(before, game) == 0, "the game shows the same pixels in a new context: "
                + differing(before, game) + " of " + game.length + " differ");
        check(Probe.gameState() == 1 && Probe.look().equals(screen), "the game is as it was before the new context");
        NativeGlue.steps(60);
        frame(W, H, "as the game goes on");

        // A context in which no renderer can be made, and then none at all: one line each says so, and the
        // game goes on undrawn until a context that can be drawn in comes.
        check(Probe.newContext(W, H, 1), "a GL ES 1 context (EGL and Mesa)");
        warned = warnings(NativeGlue::surfaceCreated);
        check("quibbet: surfaceCreated: no renderer can be made in the current GL context; nothing is drawn"
                .equals(onlyWarning(warned)), "one line says that no renderer can be made: " + warned);
        NativeGlue.steps(1);
        Probe.dropContext();
        warned = warnings(NativeGlue::surfaceCreated);
        check("quibbet: surfaceCreated: no GL context is current; nothing is drawn until surfaceCreated finds one"
                .equals(onlyWarning(warned)), "one line says that nothing is drawn without a context: " + warned);
        NativeGlue.steps(1);
        newSurface(W, H);
        check(drawn(frame(W, H, "in a context again")) && Probe.gameState() == 1, "the game is drawn again");

        NativeGlue.detach();
        Probe.dropContext();
    }
}
