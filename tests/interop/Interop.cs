// The platform's own serialiser on the other side of the save files: writes files for the
// game to read and reads the game's files back, checking every value.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;

class SameObject : IEqualityComparer<object> {
    public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
    public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
}

public class Checker {
    public int failures;
    Dictionary<object, object> gotToWant = new Dictionary<object, object>(new SameObject());
    Dictionary<object, object> wantToGot = new Dictionary<object, object>(new SameObject());

    public void Expect(string what, bool ok, string detail) {
        if (ok)
            return;
        ++failures;
        Console.Error.WriteLine("mismatch at " + what + ": " + detail);
    }

    // Every field of every object, and the same sharing of objects on both sides.
    public void Deep(string path, object got, object want) {
        if (got == null || want == null) {
            Expect(path, got == null && want == null, (got == null ? "null" : "a value") + " where the other has " + (want == null ? "null" : "a value"));
            return;
        }
        Type t = want.GetType();
        if (got.GetType() != t) {
            Expect(path, false, got.GetType() + " against " + t);
            return;
        }
        if (t == typeof(DateTime)) {
            var a = (DateTime)got;
            var b = (DateTime)want;
            Expect(path, a.Ticks == b.Ticks && a.Kind == b.Kind, a.Ticks + " " + a.Kind + " against " + b.Ticks + " " + b.Kind);
            return;
        }
        if (t == typeof(string) || t.IsPrimitive || t.IsEnum) {
            Expect(path, got.Equals(want), "'" + got + "' against '" + want + "'");
            return;
        }
        object seen;
        if (gotToWant.TryGetValue(got, out seen) || wantToGot.ContainsKey(want)) {
            Expect(path, seen != null && ReferenceEquals(seen, want), "objects shared differently");
            return;
        }
        gotToWant[got] = want;
        wantToGot[want] = got;
        var list = got as IList;
        if (list != null) {
            var other = (IList)want;
            Expect(path + ".Count", list.Count == other.Count, list.Count + " against " + other.Count);
            for (int i = 0; i < Math.Min(list.Count, other.Count); ++i)
                Deep(path + "[" + i + "]", list[i], other[i]);
            return;
        }
        foreach (var f in t.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic))
            Deep(path + "." + f.Name, f.GetValue(got), f.GetValue(want));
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
            Console.Error.WriteLine("usage: Grimhollow.exe write-sample|check-sample FILE, write-saves|check-saves DIR");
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
            case "write-saves":
                Directory.CreateDirectory(args[1]);
                Write(Path.Combine(args[1], "global.dat"), Fixtures.FullGlobal());
                Write(Path.Combine(args[1], "heroes.dat"), Fixtures.FullHeroes());
                Write(Path.Combine(args[1], "items.dat"), Fixtures.FullInventory());
                return 0;
            case "check-saves":
                c.Deep("global", (GlobalDataSave)Read(Path.Combine(args[1], "global.dat")), Fixtures.FullGlobal());
                c.Deep("heroes", (HeroesDataSave)Read(Path.Combine(args[1], "heroes.dat")), Fixtures.FullHeroes());
                c.Deep("items", (InventoryDataSave)Read(Path.Combine(args[1], "items.dat")), Fixtures.FullInventory());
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
