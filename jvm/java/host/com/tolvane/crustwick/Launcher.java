package com.tolvane.crustwick;

import java.lang.reflect.InvocationTargetException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Starts the JVM host: `java -Djava.library.path=DIR -jar crustwick-host.jar ARGS...`, with the
 * desktop program's arguments. It picks the host activity's build, with or without AppLovin's
 * and StartApp's SDK as --host applovin= and startapp= say, loads it in a class loader of its
 * own (beside the jars in this jar's folder) and plays the game in this process. System
 * properties crustwick.host.KEY=VALUE are --host flags too, placed before the command line's,
 * which win.
 */
public final class Launcher {
    private static final String PROPERTY_PREFIX = "crustwick.host.";

    private Launcher() {}

    public static void main(String[] commandLine) throws Exception {
        String[] args = withPropertyFlags(commandLine);
        Path folder =
                Path.of(Launcher.class.getProtectionDomain().getCodeSource().getLocation().toURI())
                        .getParent();
        String appLovin = "missing".equals(lastHostFlag(args, "applovin")) ? "missing" : "present";
        String startApp = "missing".equals(lastHostFlag(args, "startapp")) ? "missing" : "present";
        URL[] jars = {
            jar(folder, "applovin-" + appLovin),
            jar(folder, "startapp-" + startApp),
            jar(folder, "crustwick-host")
        };
        // The platform loader as parent: the host's classes come from these jars only, never
        // from the copy on the launcher's class path.
        ClassLoader hostLoader =
                new URLClassLoader("crustwick-host", jars, ClassLoader.getPlatformClassLoader());
        int status;
        try {
            Class<?> activity =
                    Class.forName("com.tolvane.crustwick.HostActivity", true, hostLoader);
            status = (int) activity.getMethod("start", String[].class).invoke(null, (Object) args);
        } catch (UnsatisfiedLinkError e) {
            System.err.println("crustwick-jvm: cannot load the game's library (" + e.getMessage()
                    + "); give its folder with -Djava.library.path=DIR");
            status = 1;
        } catch (InvocationTargetException e) {
            throw new IllegalStateException("the host activity failed", e.getCause());
        }
        System.exit(status);
    }

    static String[] withPropertyFlags(String[] commandLine) {
        List<String> args = new ArrayList<>();
        System.getProperties().stringPropertyNames().stream()
                .filter(name -> name.startsWith(PROPERTY_PREFIX))
                .sorted()
                .forEach(name -> {
                    args.add("--host");
                    String key = name.substring(PROPERTY_PREFIX.length());
                    args.add(key + "=" + System.getProperty(name));
                });
        args.addAll(Arrays.asList(commandLine));
        return args.toArray(new String[0]);
    }

    /** The value of the last `--host KEY=VALUE` (or `--host=KEY=VALUE`) for `key`, or null. */
    static String lastHostFlag(String[] args, String key) {
        String value = null;
        for (int i = 0; i < args.length; ++i) {
            String flag = null;
            if (args[i].equals("--host") && i + 1 < args.length) {
                flag = args[++i];
            } else if (args[i].startsWith("--host=")) {
                flag = args[i].substring("--host=".length());
            }
            if (flag != null && flag.startsWith(key + "=")) {
                value = flag.substring(key.length() + 1);
            }
        }
        return value;
    }

    private static URL jar(Path folder, String name) throws Exception {
        Path jar = folder.resolve(name + ".jar");
        if (!Files.isRegularFile(jar)) {
            throw new IllegalStateException(
                    "the JVM host's " + jar + " is missing; build it first");
        }
        return jar.toUri().toURL();
    }
}
