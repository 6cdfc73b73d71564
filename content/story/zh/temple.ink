=== temple

= arrival
从前，早晨们走到这里，会停下来洗把脸。
-> END

= mural
vessa?ask "一个个长着腿的小太阳，都在上楼。还有那只大眼睛，在替它们扶着门。"
vessa?calm "有字。“达鲁鲁尔，目送它们平安登顶。”"
vessa?sad "它看上去那么高兴。可是那扇门，被谁刮掉了。"
-> END

= offering
vessa?calm "“敲钟，灯自会亮。”那我可要失业了。" # pause
vessa?happy "它自己钻进去了！原来这一种能把东西叫醒。奥莉尔准想要上半打。"
-> END

= tallow
tallow?calm "你爬楼的样子，像拎着满满一桶水。桶里装的是什么？"
+ vessa "都是我的错。全都是。"
+ vessa "没什么。我好着呢。"
    tallow?smile "我烧了两百年了，我也总这么说。"
-
vessa?sad "那是我头一回独自守夜。我只要醒着，等天亮把灯熄了就行。"
vessa?sad "可我睡着了。醒来时天还黑着，从那以后就一直黑着。"
tallow?calm "于是你觉得，早晨探头一看，见你在打呼噜，就气跑了。"
vessa?afraid "难道不是吗？"
tallow?grave "我说了你也不会信，谁信一根蜡烛呢。上去看看吧，看看从不睡觉会变成什么样。"
-> END

= tallow_again
tallow?calm "那只桶，能放下就放下。对腰不好。"
-> END

= leaving
最后一池水是温的，随着头顶上什么东西的节拍，一下一下地颤。
-> END

= pim
我找到月亮了！就在水里。 # 皮姆
哎呀，皮姆。你该不会…… # 维莎
我先晾干，然后好好反省一下。 # 皮姆
-> END

= pim_again
它看上去明明那么近。 # 皮姆
-> END
