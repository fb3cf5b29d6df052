// The platform's own serialiser on the other side of the save files: writes files for the
// game to read and reads the game's files back, checking every value.
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public class Checker {
    public int failures;
    public void Expect(string what, bool ok, string detail) {
        if (ok)
            return;
        ++failures;
        Console.Error.WriteLine("mismatch at " + what + ": " + detail);
    }
}

public static class Interop {
    static void Write(string file, object graph) {
        using (var fs = File.Create(file))
            new BinaryFormatter().Serialize(fs, graph);
    }

    static object Read(string file) {
        using (var fs = File.OpenRead(file))
            return new BinaryFormatter().Deserialize(fs);
    }

    public static int Main(string[] args) {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: Grimhollow.exe write-sample|check-sample FILE");
            return 2;
        }
        var c = new Checker();
        switch (args[0]) {
            case "write-sample":
                Write(args[1], Box.Make());
                return 0;
            case "check-sample":
                Box.Check(c, (Box)Read(args[1]));
                break;
            default:
                Console.Error.WriteLine("unknown command " + args[0]);
                return 2;
        }
        if (c.failures == 0)
            Console.WriteLine(args[1] + ": every value intact");
        return c.failures == 0 ? 0 : 1;
    }
}
